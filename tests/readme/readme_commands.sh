#!/usr/bin/env bash
# Runs every ```sh block of README.md as a reader would: from the project root,
# after a native build. Fails, naming the block and showing its output, when
# one of them breaks.
#
#   readme_commands.sh PROJECT_ROOT NATIVE_BUILD_DIR
#
# The blocks run in a scratch folder that links every entry of the project
# root, with build/native leading to NATIVE_BUILD_DIR, so that the pictures
# and files they write stay out of the source tree. The root scripts that
# build the world (./run, ./test, ./package, ./bench, ./fuzz) are run with
# --help instead, and the test says so for each.
set -uo pipefail

if [ $# -ne 2 ]; then
  echo "usage: readme_commands.sh PROJECT_ROOT NATIVE_BUILD_DIR" >&2
  exit 2
fi
root=$(cd "$1" && pwd)
build=$(cd "$2" && pwd)
readme=$root/README.md

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for entry in "$root"/* "$root"/.[!.]*; do
  name=$(basename "$entry")
  [ -e "$entry" ] && [ "$name" != build ] && ln -s "$entry" "$scratch/$name"
done
mkdir "$scratch/build"
ln -s "$build" "$scratch/build/native"

world_builders='run|test|package|bench|fuzz'
# A line that calls a root script, after optional VAR=value words.
builder_line="^([[:space:]]*)([A-Za-z_][A-Za-z0-9_]*=[^[:space:]]*[[:space:]]+)*\./($world_builders)([[:space:]]|$)"

blocks=0
failed=0
run_block() {
  local start=$1 text=$2
  blocks=$((blocks + 1))
  echo "=== README.md:$start: block $blocks"
  printf '%s\n' "${text%$'\n'}" | sed 's/^/    /'
  local output status
  output=$(cd "$scratch" && timeout 300 bash -e -c "$text" </dev/null 2>&1)
  status=$?
  if [ $status -ne 0 ]; then
    failed=$((failed + 1))
    echo "!!! README.md:$start: block $blocks failed with exit status $status; its output:"
    printf '%s\n' "$output" | sed 's/^/    /'
  fi
}

in_block=false
line_number=0
start=0
text=""
while IFS= read -r line || [ -n "$line" ]; do
  line_number=$((line_number + 1))
  if ! $in_block; then
    if [[ "$line" =~ ^\`\`\`sh[[:space:]]*$ ]]; then
      in_block=true
      start=$line_number
      text=""
    fi
    continue
  fi
  if [[ "$line" =~ ^\`\`\` ]]; then
    in_block=false
    run_block "$start" "$text"
    continue
  fi
  if [[ "$line" =~ $builder_line ]]; then
    indent=${BASH_REMATCH[1]}
    script=${BASH_REMATCH[3]}
    if [[ "$line" =~ \\[[:space:]]*$ ]]; then
      echo "!!! README.md:$line_number: ./$script continues on the next line; write it on one line"
      failed=$((failed + 1))
    fi
    echo "--- README.md:$line_number: ./$script builds the world: run as './$script --help' instead"
    line="$indent./$script --help"
  fi
  text+="$line"$'\n'
done <"$readme"

if $in_block; then
  echo "!!! README.md:$start: a \`\`\`sh block is not closed"
  failed=$((failed + 1))
fi
if [ $blocks -eq 0 ]; then
  echo "!!! README.md has no \`\`\`sh block"
  exit 1
fi
if [ $failed -gt 0 ]; then
  echo "$failed problem(s) in README.md's command blocks"
  exit 1
fi
echo "every command block of README.md ran"
