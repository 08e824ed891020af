#!/usr/bin/env bash
# The Debian package as a pilot gets it: packed from the native build (cpack),
# unpacked into a temporary root (dpkg-deb -x) and its programs run from
# there, finding their modules and panels in their installed places with no
# option. lintian checks the package when it is installed.
#
#   test_package.sh NATIVE_BUILD_DIR PROJECT_ROOT VERSION
set -uo pipefail

if [ $# -ne 3 ]; then
  echo "usage: test_package.sh NATIVE_BUILD_DIR PROJECT_ROOT VERSION" >&2
  exit 2
fi
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
version=$3

work=$(mktemp -d)
server=""
cleanup() {
  [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

failed=0
fail() {
  echo "FAIL: $*"
  failed=$((failed + 1))
}
pass() { echo "ok   $*"; }
# run WHAT COMMAND...: runs it, its output in $work/out; fails WHAT when it exits non-zero.
run() {
  local what=$1
  shift
  if "$@" >"$work/out" 2>&1; then
    pass "$what"
    return 0
  fi
  fail "$what (exit status $?):"
  sed 's/^/    /' "$work/out"
  return 1
}

# --- Built
run "cpack builds the package" cpack --config "$build/CPackConfig.cmake" -B "$work/package" ||
  exit 1
deb=$work/package/ostrel-panel_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || {
  fail "no $(basename "$deb") in the package folder:"
  ls "$work/package"
  exit 1
}
pass "$(basename "$deb"), $(du -k "$deb" | cut -f1) KiB"

# --- What it holds, and where
root=$work/root
run "dpkg-deb -x unpacks it" dpkg-deb -x "$deb" "$root" || exit 1
expected=(
  usr/bin/gaugehost usr/bin/gaugeview
  usr/share/ostrel-panel/panels/default/panel.cfg usr/share/ostrel-panel/panels/default/main_panel.bmp
  usr/share/ostrel-panel/panels/default/cruise.state usr/share/ostrel-panel/sample_flight.txt
  usr/share/games/flightgear/Protocol/ostrel.xml
  usr/share/man/man1/gaugehost.1.gz usr/share/man/man1/gaugeview.1.gz
  usr/share/applications/ostrel-panel.desktop
  usr/share/icons/hicolor/48x48/apps/ostrel-panel.png
  usr/share/icons/hicolor/256x256/apps/ostrel-panel.png
  usr/share/doc/ostrel-panel/copyright usr/share/doc/ostrel-panel/changelog.gz
  usr/share/doc/ostrel-panel/viewer.md usr/share/doc/ostrel-panel/feed.md usr/share/lintian/overrides/ostrel-panel
)
for module in Radios Ostrel0 Ostrel1 Ostrel2 Ostrel3 Ostrel4; do
  expected+=("usr/lib/ostrel-panel/gauges/$module.so")
done
missing=0
for file in "${expected[@]}"; do
  [ -f "$root/$file" ] || {
    fail "the package has no /$file"
    missing=1
  }
done
[ $missing -eq 0 ] && pass "every expected file is in its place (${#expected[@]} checked)"
unexpected=$(cd "$root" && find . -mindepth 1 -maxdepth 2 ! -path ./usr ! -path ./usr/bin \
  ! -path ./usr/lib ! -path ./usr/share)
[ -z "$unexpected" ] && pass "nothing outside /usr/bin, /usr/lib and /usr/share" ||
  fail "unexpected files or folders: $unexpected"
cmp -s "$root/usr/share/games/flightgear/Protocol/ostrel.xml" "$source/flightgear/ostrel.xml" &&
  pass "the protocol file is the project's" || fail "the packaged protocol file differs from flightgear/ostrel.xml"
changelog_version=$(zcat "$root/usr/share/doc/ostrel-panel/changelog.gz" | sed -n '1s/^ostrel-panel (\([^)]*\)).*/\1/p')
[ "$changelog_version" = "$version" ] && pass "the changelog's last entry is $version" ||
  fail "the changelog's last entry is '$changelog_version', the package $version (packaging/deb/changelog)"

# --- Its control fields: dependencies from the binaries, none of the build's or tests'
depends=$(dpkg-deb -f "$deb" Depends)
echo "     Depends: $depends"
for library in libc6 libstdc++6 libsdl2- libcairo2 libpango-1.0- libpng16- fonts-dseg fonts-liberation; do
  [[ ", $depends" == *", $library"* ]] || fail "Depends does not name $library"
done
for tool in -dev wine mingw chromium xvfb xdotool lintian help2man cmake googletest gtest; do
  [[ "$depends" == *"$tool"* ]] && fail "Depends names a build or test tool: $tool"
done
[ "$(dpkg-deb -f "$deb" Suggests)" = flightgear ] && pass "it suggests flightgear" ||
  fail "Suggests is '$(dpkg-deb -f "$deb" Suggests)', not flightgear"

# --- The programs, run from the unpacked root
bin=$root/usr/bin
panel=$root/usr/share/ostrel-panel/panels/default/panel.cfg
cd "$work" || exit 1
for program in gaugehost gaugeview; do
  run "$program --version" "$bin/$program" --version &&
    { grep -qx "$program $version" "$work/out" || fail "$program --version says: $(cat "$work/out")"; }
done
# No --modules: the modules come from /usr/lib/ostrel-panel/gauges of the same root.
run "gaugehost check of the installed default panel" "$bin/gaugehost" check "$panel" &&
  { grep -q "every one found" "$work/out" || fail "gaugehost check says: $(cat "$work/out")"; }
run "gaugehost render of the installed default panel" \
  "$bin/gaugehost" render "$panel" --window "Main panel" --out "$work/panel.png" &&
  { [ -s "$work/panel.png" ] || fail "gaugehost render wrote no picture"; }
# No PANEL_CFG: the default panel from /usr/share/ostrel-panel of the same root.
run "gaugeview --list-hotspots of the default panel" \
  env -u DISPLAY -u WAYLAND_DISPLAY "$bin/gaugeview" --list-hotspots --no-settings &&
  { grep -q "^window 0 (Main panel)" "$work/out" || fail "gaugeview --list-hotspots says: $(head -3 "$work/out")"; }

# gaugehost serve, on a port of its choosing on loopback, answers a page request.
"$bin/gaugehost" serve --listen 127.0.0.1:0 >"$work/serve.out" 2>"$work/serve.err" &
server=$!
url=""
for _ in $(seq 1 100); do
  url=$(sed -n 's|^gaugehost serve: the panel is at \(http://127\.0\.0\.1:[0-9]*/\).*|\1|p' "$work/serve.out")
  [ -n "$url" ] && break
  kill -0 "$server" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$url" ]; then
  fail "gaugehost serve printed no address:"
  sed 's/^/    /' "$work/serve.out" "$work/serve.err"
else
  port=${url##*:}
  port=${port%/}
  reply=$(
    exec 3<>"/dev/tcp/127.0.0.1/$port" &&
      printf 'GET / HTTP/1.1\r\nHost: 127.0.0.1:%s\r\nConnection: close\r\n\r\n' "$port" >&3 &&
      timeout 10 cat <&3
  )
  if [[ "$reply" == "HTTP/1.1 200"* ]] && [[ "$reply" == *"<html"* ]]; then
    pass "gaugehost serve answers a page request at $url"
  else
    fail "gaugehost serve's answer at $url is not a page:"
    printf '%s\n' "$reply" | head -5 | sed 's/^/    /'
  fi
fi
kill "$server" 2>/dev/null
wait "$server" 2>/dev/null
server=""

# --- The manual pages render, with no warning from man
for program in gaugehost gaugeview; do
  page=$root/usr/share/man/man1/$program.1.gz
  if LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" >"$work/man.txt" 2>"$work/man.err" &&
    [ ! -s "$work/man.err" ] && grep -q "^NAME" "$work/man.txt" && grep -q "^EXAMPLES" "$work/man.txt"; then
    pass "man -l $program.1.gz ($(wc -l <"$work/man.txt") lines)"
  else
    fail "man -l $program.1.gz:"
    sed 's/^/    /' "$work/man.err"
    head -5 "$work/man.txt" | sed 's/^/    /'
  fi
done

# --- The menu entry
desktop=$root/usr/share/applications/ostrel-panel.desktop
if command -v desktop-file-validate >/dev/null; then
  run "desktop-file-validate ostrel-panel.desktop" desktop-file-validate "$desktop" &&
    { [ -s "$work/out" ] && fail "desktop-file-validate: $(cat "$work/out")"; }
fi
grep -qx 'Exec=gaugeview' "$desktop" && grep -qx 'Icon=ostrel-panel' "$desktop" &&
  pass "the menu entry opens gaugeview with the package's icon" || fail "the menu entry's Exec or Icon"
for size in 48 128 256; do
  icon=$root/usr/share/icons/hicolor/${size}x${size}/apps/ostrel-panel.png
  dimensions=$(od -An -tu1 -j16 -N8 "$icon" 2>/dev/null | awk '{print $3*256+$4 "x" $7*256+$8}')
  [ "$dimensions" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $dimensions"
done

# --- lintian, where it is installed (scripts/setup installs it)
if command -v lintian >/dev/null; then
  lintian --fail-on error --display-info "$deb" >"$work/lintian.txt" 2>&1
  status=$?
  grep -v '^running with root privileges' "$work/lintian.txt" | sed 's/^/     lintian: /'
  if [ $status -eq 0 ] && ! grep -q '^E: ' "$work/lintian.txt"; then
    pass "lintian reports no error"
  else
    fail "lintian (exit status $status)"
  fi
else
  echo "skip lintian: not installed (scripts/setup installs it)"
fi

if [ $failed -gt 0 ]; then
  echo "$failed check(s) failed"
  exit 1
fi
echo "the package passed every check"
