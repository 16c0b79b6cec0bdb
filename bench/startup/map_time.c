/* Start-up time of a program under X: launches it and waits for the X server to map a top-level
 * window whose title is the one given, reporting the milliseconds from fork to MapNotify and the
 * program's resident memory (KiB, all threads) at that moment: "<ms> <KiB>".
 * Usage: map_time "<window title>" program [args...] */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

/* VmRSS of the process, in KiB (0 when it cannot be read). */
static long resident_kib(pid_t pid) {
    char path[64], line[256];
    long kib = 0;
    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    FILE* f = fopen(path, "r");
    if (!f) return 0;
    while (fgets(line, sizeof line, f))
        if (sscanf(line, "VmRSS: %ld", &kib) == 1) break;
    fclose(f);
    return kib;
}

/* With MAP_TIME_SMAPS=file, the process's memory map at the map is copied there (to see what it holds). */
static void copy_smaps(pid_t pid, const char* to) {
    char path[64], buf[65536];
    size_t n;
    if (!to) return;
    snprintf(path, sizeof path, "/proc/%d/smaps", (int)pid);
    FILE* in = fopen(path, "r");
    FILE* out = fopen(to, "w");
    while (in && out && (n = fread(buf, 1, sizeof buf, in)) > 0) fwrite(buf, 1, n, out);
    if (in) fclose(in);
    if (out) fclose(out);
}

static double now_ms(void) {
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

/* A title ending in "*" matches every title that starts with the rest (titles with accents and a
   build text are matched on their plain start). */
static int title_matches(Display* d, Window w, const char* title) {
    char* name = NULL;
    int ok = 0;
    if (XFetchName(d, w, &name) && name) {
        const size_t n = strlen(title);
        ok = (n > 0 && title[n - 1] == '*') ? strncmp(name, title, n - 1) == 0 : strcmp(name, title) == 0;
        XFree(name);
    }
    return ok;
}

int main(int argc, char** argv) {
    if (argc < 3) {
        fprintf(stderr, "usage: %s title program [args...]\n", argv[0]);
        return 2;
    }
    Display* d = XOpenDisplay(NULL);
    if (!d) {
        fprintf(stderr, "no display\n");
        return 2;
    }
    XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
    XSync(d, False);
    const double start = now_ms();
    pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    double mapped = -1;
    long kib = 0;
    while (mapped < 0 && now_ms() - start < 10000) {
        while (XPending(d)) {
            XEvent e;
            XNextEvent(d, &e);
            if (e.type == MapNotify) {
                /* The title may arrive just before the map: read it now. */
                if (title_matches(d, e.xmap.window, argv[1])) {
                    mapped = now_ms() - start;
                    kib = resident_kib(pid);
                    copy_smaps(pid, getenv("MAP_TIME_SMAPS"));
                    break;
                }
            }
        }
        usleep(200);
    }
    printf("%.1f %ld\n", mapped, kib);
    fflush(stdout);
    if (getenv("MAP_TIME_KEEP")) return 0; /* leave the program running for other measurements */
    kill(pid, SIGTERM);
    /* A program that outlives the request for a second is killed: it must not hold the caller's output. */
    for (int i = 0; i < 100 && waitpid(pid, NULL, WNOHANG) == 0; ++i) usleep(10000);
    if (waitpid(pid, NULL, WNOHANG) == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, NULL, 0);
    }
    return mapped < 0;
}
