# Sourced by the root scripts (./run, ./test, ./package, ./bench, ./fuzz) before
# they build anything. Each sets $usage first.

# --help or -h: the usage on standard output, exit 0.
show_usage() {
  printf '%s\n' "$usage"
  exit 0
}

# A word the script does not take: what was wrong and the usage on standard
# error, exit 2.
refuse_usage() {
  printf '%s: %s\n' "$(basename "$0")" "$1" >&2
  printf '%s\n' "$usage" >&2
  exit 2
}
