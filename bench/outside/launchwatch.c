// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// launchwatch: start a command under X, report (ms since just before fork/exec):
//   map  = first MapNotify of a top-level window >= 200x150 (child of root)
//   settle = last change of that window's pixels before QUIET ms with no change
// then SIGTERM the child's process group and report its peak RSS (wait4 ru_maxrss).
// Output one line: map_ms settle_ms maxrss_kb t0_ns winname
// The pixels are read through shared memory (MIT-SHM) where the server offers it: a plain
// XGetImage of a window of the game's size costs the watcher some 16 ms of CPU, so that polling
// every 20 ms took 40 to 50 % of a core from the program it times, on a machine of two cores.
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <errno.h>
#include <poll.h>
#include <signal.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ipc.h>
#include <sys/resource.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static int64_t now_ns(void) { struct timespec t; clock_gettime(CLOCK_MONOTONIC, &t); return t.tv_sec * 1000000000LL + t.tv_nsec; }
static int xerr(Display *d, XErrorEvent *e) { (void)d; (void)e; return 0; }

static uint64_t hash_image(const XImage *img) {
    uint64_t h = 1469598103934665603ULL;
    const uint64_t *p = (const uint64_t *)img->data;
    size_t n = (size_t)img->bytes_per_line * img->height / 8;
    for (size_t i = 0; i < n; ++i) { h ^= p[i]; h *= 1099511628211ULL; }
    return h;
}

// One shared image of the window's size, made anew when the size changes.
static XImage *shm_img;
static XShmSegmentInfo shm_seg;

static void shm_release(Display *dpy) {
    if (!shm_img) return;
    XShmDetach(dpy, &shm_seg);
    XSync(dpy, False);
    shmdt(shm_seg.shmaddr);
    shm_img->data = NULL;
    XDestroyImage(shm_img);
    shm_img = NULL;
}

static int shm_prepare(Display *dpy, Window w, int wd, int ht) {
    if (shm_img && shm_img->width == wd && shm_img->height == ht) return 1;
    shm_release(dpy);
    XWindowAttributes a;
    if (!XGetWindowAttributes(dpy, w, &a)) return 0;
    shm_img = XShmCreateImage(dpy, a.visual, a.depth, ZPixmap, NULL, &shm_seg, wd, ht);
    if (!shm_img) return 0;
    shm_seg.shmid = shmget(IPC_PRIVATE, (size_t)shm_img->bytes_per_line * ht, IPC_CREAT | 0600);
    if (shm_seg.shmid < 0) { XDestroyImage(shm_img); shm_img = NULL; return 0; }
    shm_seg.shmaddr = shm_img->data = shmat(shm_seg.shmid, NULL, 0);
    shmctl(shm_seg.shmid, IPC_RMID, NULL); // gone once both sides have detached
    shm_seg.readOnly = False;
    if (shm_seg.shmaddr == (char *)-1 || !XShmAttach(dpy, &shm_seg)) {
        if (shm_seg.shmaddr != (char *)-1) shmdt(shm_seg.shmaddr);
        shm_img->data = NULL; XDestroyImage(shm_img); shm_img = NULL;
        return 0;
    }
    XSync(dpy, False);
    return 1;
}

static uint64_t hash_win(Display *dpy, Window w, int wd, int ht, int use_shm) {
    if (use_shm && shm_prepare(dpy, w, wd, ht))
        return XShmGetImage(dpy, w, shm_img, 0, 0, AllPlanes) ? hash_image(shm_img) : 0;
    XImage *img = XGetImage(dpy, w, 0, 0, wd, ht, AllPlanes, ZPixmap);
    if (!img) return 0;
    uint64_t h = hash_image(img);
    XDestroyImage(img);
    return h;
}

int main(int argc, char **argv) {
    int quiet = 1500, timeout = 30000, verbose = 0, i = 1;
    for (; i < argc && strcmp(argv[i], "--"); ++i) {
        if (!strcmp(argv[i], "-q")) quiet = atoi(argv[++i]);
        else if (!strcmp(argv[i], "-t")) timeout = atoi(argv[++i]);
        else if (!strcmp(argv[i], "-v")) verbose = 1;
    }
    if (i >= argc - 1) { fprintf(stderr, "usage: launchwatch [-q ms] [-t ms] [-v] -- cmd...\n"); return 2; }
    char **cmd = argv + i + 1;
    Display *dpy = XOpenDisplay(NULL);
    if (!dpy) { fprintf(stderr, "no display\n"); return 2; }
    XSetErrorHandler(xerr);
    const int use_shm = XShmQueryExtension(dpy);
    Window root = DefaultRootWindow(dpy);
    XSelectInput(dpy, root, SubstructureNotifyMask);
    XSync(dpy, False);

    int64_t t0 = now_ns();
    pid_t pid = fork();
    if (pid == 0) { setpgid(0, 0); execvp(cmd[0], cmd); _exit(127); }
    setpgid(pid, pid);

    Window win = 0; int ww = 0, wh = 0;
    int64_t t_map = -1, t_last_change = -1, t_last_check = 0;
    uint64_t last_hash = 0;
    int fd = ConnectionNumber(dpy), exited = 0, status = 0;
    struct rusage ru; memset(&ru, 0, sizeof ru);
    char name[256] = "";
    for (;;) {
        int64_t now = now_ns();
        if ((now - t0) / 1000000 > timeout) break;
        if (!exited) {
            pid_t r = wait4(pid, &status, WNOHANG, &ru);
            if (r == pid) { exited = 1; if (verbose) fprintf(stderr, "child exited early status=%d\n", status); break; }
        }
        while (XPending(dpy)) {
            XEvent ev; XNextEvent(dpy, &ev);
            if (ev.type == MapNotify && !win) {
                XWindowAttributes a;
                if (XGetWindowAttributes(dpy, ev.xmap.window, &a) && a.width >= 200 && a.height >= 150 && !a.override_redirect) {
                    win = ev.xmap.window; ww = a.width; wh = a.height; t_map = now_ns();
                    char *n = NULL; if (XFetchName(dpy, win, &n) && n) { snprintf(name, sizeof name, "%s", n); XFree(n); }
                    if (verbose) fprintf(stderr, "map %lx %dx%d '%s' at %.1f ms\n", win, ww, wh, name, (t_map - t0) / 1e6);
                } else if (verbose) fprintf(stderr, "(small/override map %dx%d)\n", a.width, a.height);
            } else if (ev.type == ConfigureNotify && ev.xconfigure.window == win) {
                ww = ev.xconfigure.width; wh = ev.xconfigure.height;
            }
        }
        if (win && now - t_last_check >= 20000000LL) {
            t_last_check = now;
            uint64_t h = hash_win(dpy, win, ww, wh, use_shm);
            if (h != last_hash) { last_hash = h; t_last_change = now_ns(); }
            else if ((now - t_last_change) / 1000000 >= quiet) break;
        }
        struct pollfd p = { fd, POLLIN, 0 };
        poll(&p, 1, 5);
    }
    shm_release(dpy);
    if (!exited) {
        kill(-pid, SIGTERM);
        for (int k = 0; k < 300; ++k) { if (wait4(pid, &status, WNOHANG, &ru) == pid) { exited = 1; break; } usleep(10000); }
        if (!exited) { kill(-pid, SIGKILL); wait4(pid, &status, 0, &ru); }
    }
    printf("%.1f %.1f %ld %lld %s\n", t_map < 0 ? -1.0 : (t_map - t0) / 1e6,
           t_last_change < 0 ? -1.0 : (t_last_change - t0) / 1e6, ru.ru_maxrss, (long long)t0, name);
    return t_map < 0;
}
