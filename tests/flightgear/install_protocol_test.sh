#!/usr/bin/env bash
# gaugehost feed --install-protocol: into the data folder named by --fg-root
# or by FG_ROOT, once (again: already up to date), and a folder that is not
# FlightGear's is named with what was tried.
#
#   install_protocol_test.sh GAUGEHOST
set -euo pipefail
gaugehost=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*"; exit 1; }

mkdir -p "$work/root/Protocol" "$work/other/Protocol" "$work/not-flightgear"
out=$("$gaugehost" feed --install-protocol --fg-root "$work/root")
[[ "$out" == "installed $work/root/Protocol/ostrel.xml (FlightGear's data folder from --fg-root)" ]] ||
  fail "first install said: $out"
"$gaugehost" feed --protocol | cmp -s - "$work/root/Protocol/ostrel.xml" ||
  fail "the installed file is not the protocol"
out=$("$gaugehost" feed --install-protocol --fg-root "$work/root")
[[ "$out" == *"is already up to date"* ]] || fail "second install said: $out"

out=$(FG_ROOT="$work/other" "$gaugehost" feed --install-protocol)
[[ "$out" == *"$work/other/Protocol/ostrel.xml (FlightGear's data folder from FG_ROOT)" ]] ||
  fail "with FG_ROOT: $out"

status=0
error=$("$gaugehost" feed --install-protocol --fg-root "$work/not-flightgear" 2>&1) || status=$?
[ "$status" -eq 1 ] || fail "a folder without Protocol/ exited $status"
[[ "$error" == *"$work/not-flightgear (--fg-root)"*"--fg-root"* ]] || fail "it said: $error"
[ ! -e "$work/not-flightgear/Protocol" ] || fail "it made a Protocol folder"
echo "passed: --fg-root, FG_ROOT, up to date, not FlightGear's folder"
