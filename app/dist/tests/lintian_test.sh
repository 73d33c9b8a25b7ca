#!/usr/bin/env bash
# lintian_test.sh: the .deb that deb_test.sh made passes lintian without an error or a warning.
# SPDX-License-Identifier: GPL-2.0-or-later
#   lintian_test.sh <deb>
# Infos and pedantic notes are shown, for whoever wants to clear them too.
set -euo pipefail
deb=$1
[ -f "$deb" ] || { echo "FAIL: no $deb (dist.deb makes it)" >&2; exit 1; }
if ! lintian --fail-on error,warning --display-info --pedantic --tag-display-limit 0 "$deb"; then
    echo "FAIL: lintian reports errors or warnings on $deb" >&2
    exit 1
fi
