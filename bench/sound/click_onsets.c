/* SPDX-License-Identifier: GPL-3.0-or-later */
/* How soon after a key its click is heard, and whether it is heard whole.
 * Records the monitor of the sound server's default sink (PULSE_SERVER) with the arrival time of every
 * millisecond of samples, sends keys with XTest at known times (DISPLAY), then finds each key's click in
 * the recording by matching the clip's first milliseconds, and follows the clip to see how much of it
 * was played.
 * Usage: click_onsets <clip.wav> <keys> <interval ms> [key name, default "a"]
 * With CLICK_ONSETS_DUMP set, the recording is also written to that file (see below).
 * The sink must run at 48000 Hz (the measuring script loads it so). */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <math.h>
#include <pthread.h>
#include <pulse/error.h>
#include <pulse/simple.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#define RATE 48000
#define CHUNK (RATE / 1000) /* one millisecond */
#define MAX_SECONDS 420
#define MAX_CHUNKS (MAX_SECONDS * 1000)
#define MAX_KEYS 1000

static int16_t recording[MAX_CHUNKS * CHUNK];
static double arrival[MAX_CHUNKS]; /* ms on CLOCK_MONOTONIC when chunk c had arrived */
static volatile int chunks, stopRecording;
static pa_simple* monitor;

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

static void* record(void* unused) {
    (void)unused;
    int error;
    while (!stopRecording && chunks < MAX_CHUNKS) {
        if (pa_simple_read(monitor, recording + (size_t)chunks * CHUNK, CHUNK * 2, &error) < 0) {
            fprintf(stderr, "recording failed: %s\n", pa_strerror(error));
            exit(1);
        }
        arrival[chunks] = nowMs();
        chunks = chunks + 1;
    }
    return NULL;
}

/* The clip as the program plays it: mono 16-bit PCM, resampled to RATE by linear interpolation. */
static int16_t* readClip(const char* path, int* length) {
    FILE* f = fopen(path, "rb");
    if (!f) return NULL;
    static unsigned char d[1 << 22];
    const size_t n = fread(d, 1, sizeof d, f);
    fclose(f);
    int rate = 0, bits = 0, channels = 0;
    const unsigned char* data = NULL;
    size_t dataBytes = 0;
    for (size_t at = 12; at + 8 <= n;) {
        const size_t size = d[at + 4] | d[at + 5] << 8 | d[at + 6] << 16 | (size_t)d[at + 7] << 24;
        if (!memcmp(d + at, "fmt ", 4)) {
            channels = d[at + 10] | d[at + 11] << 8;
            rate = d[at + 12] | d[at + 13] << 8 | d[at + 14] << 16;
            bits = d[at + 22] | d[at + 23] << 8;
        } else if (!memcmp(d + at, "data", 4)) {
            data = d + at + 8;
            dataBytes = size < n - at - 8 ? size : n - at - 8;
        }
        at += 8 + size + (size & 1);
    }
    if (!data || bits != 16 || channels != 1 || rate <= 0) return NULL;
    const long in = (long)(dataBytes / 2);
    const long out = (in * RATE + rate - 1) / rate;
    int16_t* clip = malloc(sizeof(int16_t) * (size_t)out);
    for (long i = 0; i < out; ++i) {
        const long long scaled = (long long)i * rate;
        const long at = (long)(scaled / RATE);
        const long long frac = scaled % RATE;
        const int a = (int16_t)(data[2 * at] | data[2 * at + 1] << 8);
        const int b = at + 1 < in ? (int16_t)(data[2 * at + 2] | data[2 * at + 3] << 8) : a;
        clip[i] = (int16_t)(a + (b - a) * frac / RATE);
    }
    *length = (int)out;
    return clip;
}

/* True when the recording at p starts like the clip: correlated and of a like loudness. */
static int clipStartsAt(long p, const int16_t* clip, int m) {
    double rc = 0, rr = 0, cc = 0;
    for (int i = 0; i < m; ++i) {
        rc += (double)recording[p + i] * clip[i];
        rr += (double)recording[p + i] * recording[p + i];
        cc += (double)clip[i] * clip[i];
    }
    return rr > 0 && rc / sqrt(rr * cc) > 0.95 && rr > cc / 4 && rr < cc * 4;
}

/* The clip's first samples match the recording there best: a shift of a sample or two still
 * correlates well with a smooth clip, the exact place has the least difference. */
static long exactStart(long p, long end, const int16_t* clip, int m) {
    long best = p;
    double bestError = -1;
    for (long q = p; q < p + CHUNK && q + m <= end; ++q) {
        double error = 0;
        for (int i = 0; i < m; ++i)
            error += ((double)recording[q + i] - clip[i]) * (recording[q + i] - clip[i]);
        if (bestError < 0 || error < bestError) best = q, bestError = error;
    }
    return best;
}

/* How many samples of the clip the recording at p follows, in whole milliseconds: it ends at the first
 * millisecond in which fewer than 90 % of the samples are the clip's. */
static long playedFrom(long p, long end, const int16_t* clip, int length, int tolerance) {
    long q = 0;
    while (q < length && p + q + CHUNK <= end) {
        int same = 0, count = 0;
        for (long i = q; i < q + CHUNK && i < length; ++i, ++count)
            same += abs(recording[p + i] - clip[i]) <= tolerance;
        if (same * 10 < count * 9) break;
        q += count;
    }
    return q;
}

static int compareDoubles(const void* a, const void* b) {
    const double x = *(const double*)a, y = *(const double*)b;
    return (x > y) - (x < y);
}

int main(int argc, char** argv) {
    if (argc < 4) {
        fprintf(stderr, "usage: %s clip.wav keys interval_ms [key]\n", argv[0]);
        return 2;
    }
    int length = 0;
    int16_t* clip = readClip(argv[1], &length);
    const int keys = atoi(argv[2]);
    const double interval = atof(argv[3]);
    const char* keyName = argc > 4 ? argv[4] : "a";
    if (!clip || keys < 1 || keys > MAX_KEYS || interval < 1) {
        fprintf(stderr, "bad arguments (the clip must be mono 16-bit PCM WAVE)\n");
        return 2;
    }
    Display* display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "no display\n");
        return 2;
    }
    const KeyCode key = XKeysymToKeycode(display, XStringToKeysym(keyName));

    const pa_sample_spec spec = {PA_SAMPLE_S16LE, RATE, 1};
    const pa_buffer_attr attr = {(uint32_t)-1, (uint32_t)-1, (uint32_t)-1, (uint32_t)-1, CHUNK * 2};
    int error;
    monitor = pa_simple_new(NULL, "click_onsets", PA_STREAM_RECORD, "@DEFAULT_MONITOR@", "monitor", &spec,
                            NULL, &attr, &error);
    if (!monitor) {
        fprintf(stderr, "no sound server: %s\n", pa_strerror(error));
        return 2;
    }
    pthread_t recorder;
    pthread_create(&recorder, NULL, record, NULL);

    static double pressed[MAX_KEYS];
    const double start = nowMs() + 500; /* the recording settles first */
    const double hold = interval / 2 < 20 ? interval / 2 : 20;
    for (int k = 0; k < keys; ++k) {
        sleepUntil(start + k * interval);
        XTestFakeKeyEvent(display, key, True, 0);
        XFlush(display);
        pressed[k] = nowMs();
        sleepUntil(start + k * interval + hold);
        XTestFakeKeyEvent(display, key, False, 0);
        XFlush(display);
    }
    sleepUntil(pressed[keys - 1] + 600 + length * 1000.0 / RATE);
    stopRecording = 1;
    pthread_join(recorder, NULL);
    pa_simple_free(monitor);
    const long samples = (long)chunks * CHUNK;

    /* The time of sample i: each chunk's arrival bounds when its samples existed; the tightest bound
     * from the chunks of the next 200 ms removes the delivery's jitter. */
    static double origin[MAX_CHUNKS]; /* arrival[c] minus the duration of the samples up to its end */
    for (int c = 0; c < chunks; ++c) origin[c] = arrival[c] - (c + 1) * 1000.0 / RATE * CHUNK;
    static double best[MAX_CHUNKS];
    for (int c = 0; c < chunks; ++c) {
        best[c] = origin[c];
        for (int k = c + 1; k < chunks && k <= c + 200; ++k)
            if (origin[k] < best[c]) best[c] = origin[k];
    }
#define SAMPLE_TIME(i) ((i)*1000.0 / RATE + best[(i) / CHUNK])

    int peak = 0;
    for (int i = 0; i < length; ++i) peak = abs(clip[i]) > peak ? abs(clip[i]) : peak;
    const int tolerance = peak / 20 + 32;
    const int m = length < RATE / 200 ? length : RATE / 200; /* the first 5 ms */
    static long onsetSample[MAX_KEYS];
    static double onset[MAX_KEYS];
    long p = 0;
    for (int k = 0; k < keys; ++k) {
        const double until = k + 1 < keys ? pressed[k + 1] : pressed[k] + 500;
        while (p < samples && SAMPLE_TIME(p) < pressed[k] - 5) ++p;
        onsetSample[k] = -1;
        for (long q = p; q + length < samples && SAMPLE_TIME(q) < until; ++q)
            if (clipStartsAt(q, clip, m)) {
                q = exactStart(q, samples, clip, m);
                onsetSample[k] = q;
                onset[k] = SAMPLE_TIME(q) - pressed[k];
                p = q + 1;
                break;
            }
    }

    /* CLICK_ONSETS_DUMP=file: the recording (raw mono 16-bit) and, beside it in file.txt, each
     * key's press and onset as sample numbers, for a closer look at a click gone wrong. */
    const char* dump = getenv("CLICK_ONSETS_DUMP");
    if (dump) {
        FILE* raw = fopen(dump, "wb");
        char name[4096];
        snprintf(name, sizeof name, "%s.txt", dump);
        FILE* text = fopen(name, "w");
        if (raw) fwrite(recording, sizeof(int16_t), (size_t)samples, raw), fclose(raw);
        for (int k = 0; text && k < keys; ++k) {
            long pressedSample = 0;
            while (pressedSample < samples && SAMPLE_TIME(pressedSample) < pressed[k]) ++pressedSample;
            fprintf(text, "%d %ld %ld %.3f\n", k + 1, pressedSample, onsetSample[k], pressed[k]);
        }
        if (text) fclose(text);
    }

    int heard = 0, cut = 0;
    static double sorted[MAX_KEYS];
    printf("key  onset(ms)  played(ms of %.1f)\n", length * 1000.0 / RATE);
    for (int k = 0; k < keys; ++k) {
        if (onsetSample[k] < 0) {
            printf("%3d  not heard\n", k + 1);
            continue;
        }
        const long next = k + 1 < keys && onsetSample[k + 1] >= 0 ? onsetSample[k + 1] : samples;
        const long played = playedFrom(onsetSample[k], samples, clip, length, tolerance);
        /* Cut short unless whole (to the millisecond) or cut by the next key's click. */
        const int whole = played + CHUNK > length;
        const int byNext = labs(onsetSample[k] + played - next) <= CHUNK;
        const int isCut = played * 5 < length * 4 && !byNext;
        printf("%3d  %8.2f  %6.1f%s\n", k + 1, onset[k], played * 1000.0 / RATE,
               isCut    ? "  cut"
               : whole  ? ""
               : byNext ? "  (cut by the next click)"
                        : "");
        sorted[heard++] = onset[k];
        cut += isCut;
    }
    qsort(sorted, (size_t)heard, sizeof(double), compareDoubles);
    printf("clicks heard: %d of %d keys\n", heard, keys);
    printf("clicks cut: %d\n", cut);
    if (heard) {
        const double median = heard % 2 ? sorted[heard / 2] : (sorted[heard / 2 - 1] + sorted[heard / 2]) / 2;
        printf("onset median: %.2f ms\n", median);
        printf("onset p90: %.2f ms\n", sorted[(int)ceil(0.9 * heard) - 1]);
    }
    if (onsetSample[0] >= 0)
        printf("first key: %.2f ms\n", onset[0]);
    else
        printf("first key: not heard\n");
    XCloseDisplay(display);
    return 0;
}
