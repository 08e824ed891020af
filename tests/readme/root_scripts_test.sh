#!/usr/bin/env bash
# The root scripts' arguments: --help and -h print the usage and exit 0, a
# word a script does not take gets the usage on standard error and exit 2, and
# neither builds anything; good arguments go on to the build.
#
#   root_scripts_test.sh PROJECT_ROOT [GAUGEVIEW]
#
# With GAUGEVIEW (the built program), every option its --help names must pass
# ./run's own check, so that the two lists cannot drift apart.
#
# Each script runs from a copy of itself in a scratch folder whose
# scripts/setup and cmake (first on PATH) only note that they were called and
# stop the script with status 3, so "goes on to the build" costs nothing.
set -uo pipefail

if [ $# -ne 1 ] && [ $# -ne 2 ]; then
  echo "usage: root_scripts_test.sh PROJECT_ROOT [GAUGEVIEW]" >&2
  exit 2
fi
root=$(cd "$1" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

mkdir -p "$scratch/scripts" "$scratch/stubs"
cp "$root/run" "$root/test" "$root/package" "$root/bench" "$root/fuzz" "$scratch/"
cp "$root/scripts/usage.sh" "$scratch/scripts/"
for stub in "$scratch/scripts/setup" "$scratch/scripts/check-format" "$scratch/stubs/cmake"; do
  printf '#!/bin/sh\ntouch "%s/built"\nexit 3\n' "$scratch" >"$stub"
  chmod +x "$stub"
done

failed=0
# check SCRIPT EXPECTED ARGUMENTS...: EXPECTED is help (usage on standard
# output, exit 0), refused (usage on standard error, exit 2) or builds.
check() {
  local script=$1 expected=$2
  shift 2
  rm -f "$scratch/built" "$scratch/out" "$scratch/err"
  (cd "$scratch" && PATH="$scratch/stubs:$PATH" "./$script" "$@" >out 2>err </dev/null)
  local status=$? problem=""
  local built=no
  [ -e "$scratch/built" ] && built=yes
  case $expected in
    help)
      [ $status -eq 0 ] || problem="exit status $status, not 0;"
      grep -q "^usage: ./$script" "$scratch/out" || problem+=" no usage on standard output;"
      [ -s "$scratch/err" ] && problem+=" standard error not empty;"
      [ $built = no ] || problem+=" it built;"
      ;;
    refused)
      [ $status -eq 2 ] || problem="exit status $status, not 2;"
      grep -q "usage: ./$script" "$scratch/err" || problem+=" no usage on standard error;"
      [ -s "$scratch/out" ] && problem+=" standard output not empty;"
      [ $built = no ] || problem+=" it built;"
      ;;
    builds)
      [ $built = yes ] && [ $status -eq 3 ] || problem="did not go on to the build (exit status $status)"
      ;;
  esac
  if [ -n "$problem" ]; then
    failed=$((failed + 1))
    echo "FAIL ./$script $* (expected: $expected): $problem"
    sed 's/^/    stdout: /' "$scratch/out"
    sed 's/^/    stderr: /' "$scratch/err"
  else
    echo "ok   ./$script $* ($expected)"
  fi
}

for script in run test package bench fuzz; do
  check $script help --help
  check $script help -h
  check $script refused --no-such-option
done

check run builds
check run builds scenarios
check run builds --night --pause --state s.state --aircraft cruise --list-hotspots
check run builds --feed 127.0.0.1:5500 --feed-reply 127.0.0.1:5501 --no-settings
check run help --night --help
check run refused --state
check run refused scenarios extra
check run refused panels/default/panel.cfg
check run refused --night -x

# Every option of gaugeview's --help but its own --help and --version.
if [ $# -eq 2 ]; then
  # An option's line: "  --name TYPE[:{choices}][=default]  description", the
  # TYPE (TEXT, INT...) only for options that take a value.
  mapfile -t viewer_options < <("$2" --help |
    sed -nE 's/^ +(-[a-zA-Z],)?(--[a-z-]+)( [A-Z]+)?(:[^ =]*)?(=[^ ]*)?( .*)?$/\2\3/p' |
    grep -v -e '^--help' -e '^--version')
  [ ${#viewer_options[@]} -gt 0 ] || {
    echo "FAIL: no option found in $2 --help"
    failed=$((failed + 1))
  }
  for option in "${viewer_options[@]}"; do
    # shellcheck disable=SC2086 # an option and its value are two words
    check run builds $option
  done
fi

check test builds
check test refused extra
check package builds
check package refused extra
check package builds deb
check package refused deb extra
check package refused zip

check bench builds
check bench builds --benchmark_filter=frame --benchmark_repetitions=3
check bench refused --filter=frame
check bench refused frame
check bench builds viewer
check bench refused viewer extra
check bench refused viewer --benchmark_filter=frame
check bench builds serve
check bench builds serve --taps 20 --no-browser
check bench refused serve --benchmark_filter=frame

check fuzz builds
check fuzz builds 5
check fuzz builds 5 bmp feed_datagram
check fuzz refused bmp
check fuzz refused 0
check fuzz refused 5 no_such_target
check fuzz refused 5 -max_len=10

if [ $failed -gt 0 ]; then
  echo "$failed case(s) failed"
  exit 1
fi
