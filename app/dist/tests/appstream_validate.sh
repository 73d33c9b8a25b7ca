#!/usr/bin/env bash
# appstream_validate.sh: appstreamcli's strict validation, the same on every AppStream Debian ships.
# SPDX-License-Identifier: GPL-2.0-or-later
#   appstream_validate.sh validate <metainfo file>
#   appstream_validate.sh validate-tree <installed root>
# The metainfo names its developer with <developer id><name>, as AppStream 1.0
# (Debian 13) asks; AppStream 0.16 (Debian 12) does not know that tag yet and says
# so as an info, which --strict counts as a failure. There, and only there, that
# one info is let pass; anything else it says still fails.
set -uo pipefail
out=$(appstreamcli "$1" --no-net --strict --pedantic "$2" 2>&1)
status=$?
printf '%s\n' "$out"
[ $status -ne 0 ] || exit 0
version=$(appstreamcli --version | sed -n 's/^AppStream version: *//p')
if dpkg --compare-versions "$version" lt 1.0; then
    others=$(grep -E '^ *[EWI]:' <<<"$out" | grep -vE '^ *I: [^ ]+ unknown-tag developer$')
    if [ -z "$others" ]; then
        echo "(AppStream $version does not know <developer> yet: that info is expected)"
        exit 0
    fi
fi
exit 1
