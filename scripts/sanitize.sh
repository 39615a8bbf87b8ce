#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds everything with AddressSanitizer (leaks included) and UndefinedBehaviorSanitizer and runs
# the whole test suite headless. Any report ends its test with a failure.
set -euo pipefail
exec bash "$(dirname "$0")/test.sh" sanitize
