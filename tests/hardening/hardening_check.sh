#!/usr/bin/env bash
# hardening_check.sh: checks that a binary is PIE, with full RELRO, stack protector and fortify.
# SPDX-License-Identifier: GPL-2.0-or-later
#   hardening_check.sh <readelf> <binary> <compile_commands.json>
#
# Fortify shows in a binary only where the compiler knew the size of a buffer and
# called a checked libc function (__memcpy_chk, __printf_chk, ...). A program may
# have no such call at all, so when the binary imports none, every object of the
# build must have been compiled with _FORTIFY_SOURCE=2 and optimisation.
set -euo pipefail
readelf=$1 binary=$2 commands=$3

status=0
pass() { echo "ok: $*"; }
fail() { echo "FAIL: $*" >&2; status=1; }

header=$("$readelf" -hW "$binary")
segments=$("$readelf" -lW "$binary")
dynamic=$("$readelf" -dW "$binary")
imports=$("$readelf" --dyn-syms -W "$binary" | awk '$7 == "UND" {sub(/@.*/, "", $8); print $8}')

# Position-independent executable: a shared-object type with the PIE flag.
if grep -q 'Type:[[:space:]]*DYN' <<<"$header" && grep -q 'FLAGS_1.*PIE' <<<"$dynamic"; then
    pass "position-independent executable"
else
    fail "not a position-independent executable"
fi

# Full RELRO: a read-only-after-relocation segment, and every symbol bound at start-up.
grep -q 'GNU_RELRO' <<<"$segments" || fail "no GNU_RELRO segment"
if grep -Eq '\(FLAGS\).*BIND_NOW|FLAGS_1.*NOW' <<<"$dynamic"; then
    grep -q 'GNU_RELRO' <<<"$segments" && pass "full RELRO"
else
    fail "partial RELRO only: symbols are bound lazily (no BIND_NOW)"
fi

# No executable stack.
if grep -E 'GNU_STACK' <<<"$segments" | grep -q 'RWE'; then
    fail "executable stack"
else
    pass "non-executable stack"
fi

# Stack protector: the canary check's failure handler is linked in.
if grep -qx '__stack_chk_fail' <<<"$imports"; then
    pass "stack protector"
else
    fail "no stack protector (__stack_chk_fail is not imported)"
fi

# Fortify.
checked=$(grep -E '^__.*_chk$' <<<"$imports" | grep -vx '__stack_chk_fail' || true)
if [ -n "$checked" ]; then
    pass "fortified: imports $(tr '\n' ' ' <<<"$checked")"
elif [ ! -f "$commands" ]; then
    fail "imports no checked libc function, and there is no $commands to tell why"
else
    total=$(grep -c '"command":' "$commands" || true)
    unfortified=$(grep '"command":' "$commands" | grep -v -- '-D_FORTIFY_SOURCE=2' || true)
    unoptimised=$(grep '"command":' "$commands" | grep -Ev -- '-O([1-3sz]|fast)\b' || true)
    if [ "$total" -eq 0 ]; then
        fail "no compile commands in $commands"
    elif [ -n "$unfortified" ] || [ -n "$unoptimised" ]; then
        fail "objects built without _FORTIFY_SOURCE=2 and optimisation:"
        sed -E 's/.* -o ([^ ]+) .*/    \1/' <<<"$unfortified$unoptimised" | sort -u >&2
    else
        pass "fortify: all $total objects built with _FORTIFY_SOURCE=2 and optimisation" \
             "(no call with a buffer size known at compile time, so no checked import)"
    fi
fi

exit $status
