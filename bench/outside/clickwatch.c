// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// clickwatch: clicks at points of the screen through the XTEST extension, as a mouse would, and
// times each click until the pixels around the point change.
// Usage: clickwatch ROUNDS X1 Y1 X2 Y2 ...   One line per click: microseconds, or -1 if nothing
// changed within a second.
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

enum { Half = 12 }; // the watched square around each point

static int64_t now_us(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000000LL + t.tv_nsec / 1000;
}

static uint64_t hash_rect(Display *dpy, Window root, int x, int y)
{
    XImage *img = XGetImage(dpy, root, x - Half, y - Half, 2 * Half, 2 * Half, AllPlanes, ZPixmap);
    if (!img)
        return 0;
    uint64_t h = 1469598103934665603ULL;
    for (int row = 0; row < img->height; ++row)
        for (int col = 0; col < img->width; ++col) {
            h ^= XGetPixel(img, col, row);
            h *= 1099511628211ULL;
        }
    XDestroyImage(img);
    return h;
}

int main(int argc, char **argv)
{
    if (argc < 4 || argc % 2) {
        fprintf(stderr, "usage: clickwatch ROUNDS X1 Y1 [X2 Y2 ...]\n");
        return 2;
    }
    const int rounds = atoi(argv[1]);
    const int points = (argc - 2) / 2;
    Display *dpy = XOpenDisplay(NULL);
    if (!dpy) {
        fprintf(stderr, "no display\n");
        return 2;
    }
    Window root = DefaultRootWindow(dpy);
    for (int r = 0; r < rounds; ++r)
        for (int p = 0; p < points; ++p) {
            const int x = atoi(argv[2 + 2 * p]), y = atoi(argv[3 + 2 * p]);
            XTestFakeMotionEvent(dpy, -1, x, y, CurrentTime);
            XSync(dpy, False);
            usleep(150000); // the game settles: cues, the turned cards of the last move
            const uint64_t before = hash_rect(dpy, root, x, y);
            const int64_t start = now_us();
            XTestFakeButtonEvent(dpy, 1, True, CurrentTime);
            XTestFakeButtonEvent(dpy, 1, False, CurrentTime);
            XFlush(dpy);
            int64_t took = -1;
            while (now_us() - start < 1000000) {
                if (hash_rect(dpy, root, x, y) != before) {
                    took = now_us() - start;
                    break;
                }
            }
            printf("%lld\n", (long long)took);
            fflush(stdout);
        }
    XCloseDisplay(dpy);
    return 0;
}
