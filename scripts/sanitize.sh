#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds everything with AddressSanitizer (leaks included) and UndefinedBehaviorSanitizer and runs
# the whole test suite headless. Any report ends its test with a failure.
# The test preset sets intercept_tls_get_addr=0: GCC 12's runtime takes a malloc'd block of dynamic
# thread-local storage that happens to lie 16 bytes into a page for an old glibc's header, and the
# leak check then dies reading it ("Tracer caught signal 11") without any leak. Leaks in the
# program's own memory are still found.
set -euo pipefail
exec bash "$(dirname "$0")/test.sh" sanitize
