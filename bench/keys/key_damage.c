/* SPDX-License-Identifier: GPL-3.0-or-later */
/* What a key and an idle moment cost a program under X, measured from outside.
 *
 *   key_damage keys WINDOW PID INTERVAL_MS WARM TEXT
 *     Focuses WINDOW and types TEXT with XTest, one key every INTERVAL_MS (pressed, released 30 ms
 *     later). The first WARM keys warm the program up; the resident memory of PID is read after them.
 *     For each later key: the time from the press to the first damage of WINDOW (XDamage), and the
 *     processor time of every thread of PID over those keys.
 *   key_damage idle PID SECONDS
 *     The processor time of every thread of PID over SECONDS, given per 10 s, and the damage events
 *     per second of each of its viewable top-level windows (a repaint shows up as one or more).
 *
 * Prints "name value" lines for the measuring script. Times on CLOCK_MONOTONIC; processor time from
 * the process's CPU clock, which counts every thread, including those that end meanwhile.
 * TEXT is UTF-8 of characters that have a key of their own on the current layout (letters, digits,
 * space, "ñ"...); capitals are typed with Shift. */
#define _GNU_SOURCE
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <X11/extensions/Xdamage.h>
#include <dirent.h>
#include <math.h>
#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#define MAX_KEYS 4000
#define MAX_THREADS 256
#define MAX_WINDOWS 64
#define HOLD_MS 30.0
#define NO_DAMAGE_MS 150.0 /* a press with no damage within this is counted as not repainted */

static Display* display;
static int damageEvent;
static int xError; /* the last X error's code; a window that goes away is reported, not fatal */

static int onXError(Display* d, XErrorEvent* e) {
    (void)d;
    xError = e->error_code;
    return 0;
}

static double nowMs(void) {
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

static void sleepUntil(double ms) {
    struct timespec ts = {(time_t)(ms / 1000), (long)(fmod(ms, 1000.0) * 1e6)};
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, NULL)) {
    }
}

static int compareDoubles(const void* a, const void* b) {
    const double x = *(const double*)a, y = *(const double*)b;
    return (x > y) - (x < y);
}

/* ---- processor time ---- */

static clockid_t processClock;

static double processCpuMs(void) {
    struct timespec ts;
    if (clock_gettime(processClock, &ts)) return NAN; /* the process has gone */
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

/* Each thread's run time (ns, from schedstat) and name, to say which thread the time went to. */
struct Thread {
    int tid;
    char name[32];
    double ms;
};

static int readThreads(int pid, struct Thread* out) {
    char path[128];
    snprintf(path, sizeof path, "/proc/%d/task", pid);
    DIR* dir = opendir(path);
    if (!dir) return 0;
    int n = 0;
    for (struct dirent* e; (e = readdir(dir)) && n < MAX_THREADS;) {
        if (e->d_name[0] == '.') continue;
        const int tid = atoi(e->d_name);
        unsigned long long ns = 0;
        char name[32] = "?";
        snprintf(path, sizeof path, "/proc/%d/task/%d/schedstat", pid, tid);
        FILE* f = fopen(path, "r");
        if (!f) continue;
        const int ok = fscanf(f, "%llu", &ns) == 1;
        fclose(f);
        if (!ok) continue;
        snprintf(path, sizeof path, "/proc/%d/task/%d/comm", pid, tid);
        if ((f = fopen(path, "r"))) {
            if (fgets(name, sizeof name, f)) name[strcspn(name, "\n")] = 0;
            fclose(f);
        }
        out[n].tid = tid;
        snprintf(out[n].name, sizeof out[n].name, "%s", name);
        out[n].ms = ns / 1e6;
        ++n;
    }
    closedir(dir);
    return n;
}

static int byMsDescending(const void* a, const void* b) {
    const double x = ((const struct Thread*)a)->ms, y = ((const struct Thread*)b)->ms;
    return (x < y) - (x > y);
}

/* Prints the threads that used at least 1 ms between the two readings (times scale), busiest first;
 * a thread that started meanwhile counts from 0. */
static void printThreads(const struct Thread* before, int nBefore, struct Thread* after, int nAfter,
                         double scale) {
    for (int i = 0; i < nAfter; ++i)
        for (int j = 0; j < nBefore; ++j)
            if (before[j].tid == after[i].tid) after[i].ms -= before[j].ms;
    for (int i = 0; i < nAfter; ++i) after[i].ms *= scale;
    qsort(after, (size_t)nAfter, sizeof *after, byMsDescending);
    printf("threads");
    int shown = 0;
    for (int i = 0; i < nAfter && shown < 4; ++i)
        if (after[i].ms >= 1.0) printf(" %s:%.0f", after[i].name, after[i].ms), ++shown;
    printf("%s\n", shown ? "" : " none");
}

static long residentKiB(int pid) {
    char path[64], line[256];
    snprintf(path, sizeof path, "/proc/%d/status", pid);
    FILE* f = fopen(path, "r");
    long kib = -1;
    if (!f) return kib;
    while (fgets(line, sizeof line, f))
        if (!strncmp(line, "VmRSS:", 6)) kib = atol(line + 6);
    fclose(f);
    return kib;
}

/* ---- X ---- */

/* Waits until `until` (CLOCK_MONOTONIC ms) for a damage event of `window` (any window when 0);
 * returns the time it was read, or -1. Other events are dropped. */
static double waitDamage(Window window, double until) {
    for (;;) {
        while (XPending(display)) {
            XEvent e;
            XNextEvent(display, &e);
            if (e.type == damageEvent + XDamageNotify &&
                (!window || ((XDamageNotifyEvent*)&e)->drawable == window))
                return nowMs();
        }
        const double left = until - nowMs();
        if (left <= 0) return -1;
        struct pollfd p = {ConnectionNumber(display), POLLIN, 0};
        poll(&p, 1, (int)ceil(left));
    }
}

static void drainEvents(void) {
    XSync(display, False);
    while (XPending(display)) {
        XEvent e;
        XNextEvent(display, &e);
    }
}

static long windowPid(Window w) {
    static Atom pidAtom;
    if (!pidAtom) pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type;
    int format;
    unsigned long n, after;
    unsigned char* data = NULL;
    long pid = -1;
    if (XGetWindowProperty(display, w, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &n, &after, &data) ==
            Success &&
        data && n == 1 && format == 32)
        pid = (long)*(unsigned long*)data;
    if (data) XFree(data);
    return pid;
}

static void windowTitle(Window w, char* out, size_t size) {
    Atom type;
    int format;
    unsigned long n, after;
    unsigned char* data = NULL;
    snprintf(out, size, "0x%lx", w);
    if (XGetWindowProperty(display, w, XInternAtom(display, "_NET_WM_NAME", False), 0, 256, False,
                           XInternAtom(display, "UTF8_STRING", False), &type, &format, &n, &after,
                           &data) == Success &&
        data && n)
        snprintf(out, size, "%s", (char*)data);
    if (data) XFree(data);
    /* A title cut short ends at a whole UTF-8 character. */
    size_t length = strlen(out);
    if (length + 1 == size) {
        while (length && ((unsigned char)out[length - 1] & 0xC0) == 0x80) --length;
        if (length && ((unsigned char)out[length - 1] & 0xC0) == 0xC0) --length;
        out[length] = 0;
    }
}

/* The keycode for a character and whether it needs Shift. Latin-1 keysyms are their code points, the
 * others 0x1000000 + the code point. A character the layout lacks is bound to a spare keycode, as
 * xdotool does (the layout Xvfb ends up with may lack "ñ"); 0 when no keycode is spare. */
static KeyCode keyFor(unsigned codepoint, int* shift) {
    KeySym sym = codepoint < 0x100 ? (KeySym)codepoint : 0x1000000 | codepoint;
    KeyCode code = XKeysymToKeycode(display, sym);
    *shift = code && XkbKeycodeToKeysym(display, code, 0, 0) != sym;
    if (code) return code;
    int min, max, per;
    XDisplayKeycodes(display, &min, &max);
    KeySym* map = XGetKeyboardMapping(display, (KeyCode)min, max - min + 1, &per);
    for (int k = max; k >= min && !code; --k) {
        int empty = 1;
        for (int i = 0; i < per; ++i) empty &= map[(k - min) * per + i] == NoSymbol;
        if (empty) code = (KeyCode)k;
    }
    XFree(map);
    if (!code) return 0;
    KeySym both[2] = {sym, sym};
    XChangeKeyboardMapping(display, code, 2, both, 1);
    XSync(display, False);
    fprintf(stderr, "key_damage: the layout has no key for U+%04X: bound to keycode %d\n", codepoint, code);
    return code;
}

static int decodeUtf8(const char* s, unsigned* out, int max) {
    int n = 0;
    for (const unsigned char* p = (const unsigned char*)s; *p && n < max;) {
        unsigned c = *p++;
        if (c >= 0xC0 && c < 0xE0 && (*p & 0xC0) == 0x80) c = (c & 0x1F) << 6 | (*p++ & 0x3F);
        else if (c >= 0xE0 && c < 0xF0 && (p[0] & 0xC0) == 0x80 && (p[1] & 0xC0) == 0x80)
            c = (c & 0x0F) << 12 | (p[0] & 0x3F) << 6 | (p[1] & 0x3F), p += 2;
        out[n++] = c;
    }
    return n;
}

static int keys(Window window, int pid, double interval, int warm, const char* text) {
    static unsigned chars[MAX_KEYS];
    static KeyCode codes[MAX_KEYS];
    static int shifts[MAX_KEYS];
    static double latency[MAX_KEYS];
    const int n = decodeUtf8(text, chars, MAX_KEYS);
    if (n <= warm) {
        fprintf(stderr, "key_damage: the text has %d keys, no more than the %d warm-up keys\n", n, warm);
        return 2;
    }
    for (int k = 0; k < n; ++k)
        if (!(codes[k] = keyFor(chars[k], &shifts[k]))) {
            fprintf(stderr, "key_damage: no key for U+%04X on this layout\n", chars[k]);
            return 2;
        }
    const KeyCode shiftKey = XKeysymToKeycode(display, XK_Shift_L);
    xError = 0;
    XDamageCreate(display, window, XDamageReportRawRectangles);
    XSync(display, False);
    if (xError) {
        fprintf(stderr, "key_damage: no window 0x%lx (X error %d)\n", window, xError);
        return 1;
    }
    /* The pointer inside and the input focus on the window, as after a click; then let it settle. */
    XWindowAttributes a;
    XGetWindowAttributes(display, window, &a);
    XWarpPointer(display, None, window, 0, 0, 0, 0, a.width / 2, a.height / 2);
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    XSync(display, False);
    sleepUntil(nowMs() + 700);

    int measured = 0, noDamage = 0;
    double cpuStart = 0, cpuEnd = 0;
    static struct Thread before[MAX_THREADS], after[MAX_THREADS];
    int nBefore = 0;
    const double start = nowMs() + 50;
    for (int k = 0; k < n; ++k) {
        const double at = start + k * interval;
        if (k == warm) {
            sleepUntil(at - interval / 2);
            printf("rss_mib %.1f\n", residentKiB(pid) / 1024.0);
            nBefore = readThreads(pid, before);
            cpuStart = processCpuMs();
        }
        sleepUntil(at);
        drainEvents(); /* earlier repaints are not this key's */
        if (shifts[k]) XTestFakeKeyEvent(display, shiftKey, True, 0);
        XTestFakeKeyEvent(display, codes[k], True, 0);
        XFlush(display);
        const double pressed = nowMs();
        const double damaged = waitDamage(window, pressed + NO_DAMAGE_MS);
        sleepUntil(pressed + HOLD_MS);
        XTestFakeKeyEvent(display, codes[k], False, 0);
        if (shifts[k]) XTestFakeKeyEvent(display, shiftKey, False, 0);
        XFlush(display);
        if (k < warm) continue;
        if (damaged < 0) ++noDamage;
        else latency[measured++] = damaged - pressed;
    }
    sleepUntil(start + n * interval);
    cpuEnd = processCpuMs();
    struct Thread* afterThreads = after;
    const int nAfter = readThreads(pid, afterThreads);
    if (isnan(cpuEnd) || isnan(cpuStart)) {
        fprintf(stderr, "key_damage: the program ended while typing\n");
        return 1;
    }
    const int keysMeasured = n - warm;
    printf("keys %d\n", keysMeasured);
    printf("cpu_ms %.1f\n", cpuEnd - cpuStart);
    printf("cpu_per_key_ms %.3f\n", (cpuEnd - cpuStart) / keysMeasured);
    printThreads(before, nBefore, afterThreads, nAfter, 1.0);
    printf("no_damage %d\n", noDamage);
    if (measured) {
        qsort(latency, (size_t)measured, sizeof(double), compareDoubles);
        const double median = measured % 2 ? latency[measured / 2]
                                           : (latency[measured / 2 - 1] + latency[measured / 2]) / 2;
        printf("latency_median_ms %.3f\n", median);
        printf("latency_p90_ms %.3f\n", latency[(int)ceil(0.9 * measured) - 1]);
    }
    return 0;
}

static int idle(int pid, double seconds) {
    Window root, parent, *children = NULL;
    unsigned int count = 0;
    Window windows[MAX_WINDOWS];
    int nWindows = 0;
    XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
    for (unsigned int i = 0; i < count && nWindows < MAX_WINDOWS; ++i) {
        XWindowAttributes a;
        if (XGetWindowAttributes(display, children[i], &a) && a.map_state == IsViewable &&
            windowPid(children[i]) == pid) {
            XDamageCreate(display, children[i], XDamageReportRawRectangles);
            windows[nWindows++] = children[i];
        }
    }
    if (children) XFree(children);
    drainEvents();
    static long damages[MAX_WINDOWS];
    static struct Thread before[MAX_THREADS], after[MAX_THREADS];
    const int nBefore = readThreads(pid, before);
    const double cpuStart = processCpuMs();
    const double start = nowMs(), end = start + seconds * 1000;
    for (;;) {
        while (XPending(display)) {
            XEvent e;
            XNextEvent(display, &e);
            if (e.type != damageEvent + XDamageNotify) continue;
            for (int w = 0; w < nWindows; ++w)
                if (((XDamageNotifyEvent*)&e)->drawable == windows[w]) ++damages[w];
        }
        const double left = end - nowMs();
        if (left <= 0) break;
        struct pollfd p = {ConnectionNumber(display), POLLIN, 0};
        poll(&p, 1, (int)ceil(left));
    }
    const double cpuEnd = processCpuMs();
    const int nAfter = readThreads(pid, after);
    if (isnan(cpuEnd) || isnan(cpuStart)) {
        fprintf(stderr, "key_damage: the program ended while idle\n");
        return 1;
    }
    printf("idle_cpu_ms %.1f\n", (cpuEnd - cpuStart) * 10.0 / seconds); /* per 10 s */
    printThreads(before, nBefore, after, nAfter, 10.0 / seconds);
    printf("damage_per_s");
    for (int w = 0; w < nWindows; ++w) {
        char title[48];
        windowTitle(windows[w], title, sizeof title);
        printf(" [%s]:%.1f", title, damages[w] / seconds);
    }
    printf("%s\n", nWindows ? "" : " no-window");
    return 0;
}

int main(int argc, char** argv) {
    const int isKeys = argc == 7 && !strcmp(argv[1], "keys");
    const int isIdle = argc == 4 && !strcmp(argv[1], "idle");
    if (!isKeys && !isIdle) {
        fprintf(stderr, "usage: %s keys WINDOW PID INTERVAL_MS WARM TEXT | idle PID SECONDS\n", argv[0]);
        return 2;
    }
    if (!(display = XOpenDisplay(NULL))) {
        fprintf(stderr, "key_damage: no display\n");
        return 2;
    }
    int damageError, major, minor;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError) ||
        !XTestQueryExtension(display, &damageError, &damageError, &major, &minor)) {
        fprintf(stderr, "key_damage: the X server lacks DAMAGE or XTEST\n");
        return 2;
    }
    XDamageQueryVersion(display, &major, &minor);
    XSetErrorHandler(onXError);
    const int pid = atoi(argv[isKeys ? 3 : 2]);
    if (clock_getcpuclockid(pid, &processClock)) {
        fprintf(stderr, "key_damage: no process %d\n", pid);
        return 2;
    }
    setvbuf(stdout, NULL, _IOLBF, 0);
    const int status = isKeys ? keys((Window)strtoul(argv[2], NULL, 0), pid, atof(argv[4]), atoi(argv[5]), argv[6])
                              : idle(pid, atof(argv[3]));
    XCloseDisplay(display);
    return status;
}
