#!/bin/sh
# Checks that every C++ source file of the repository stands in the form of the root's
# .clang-format; names the files that do not and says how to mend them (make format).
#   check_format.sh          check
#   check_format.sh --fix    format them in place
cd "$(dirname "$0")/.." || exit 2
command -v clang-format >/dev/null 2>&1 || {
  echo "clang-format is missing (install it with: sudo apt-get install clang-format)" >&2
  exit 1
}
files=$(git ls-files '*.cpp' '*.h' 2>/dev/null)
[ -n "$files" ] || files=$(find src tests bench fuzz tools -name '*.cpp' -o -name '*.h')
if [ "$1" = --fix ]; then
  echo "$files" | xargs clang-format -i
  exit 0
fi
off=""
for f in $files; do
  clang-format "$f" | cmp -s - "$f" || off="$off $f"
done
[ -z "$off" ] && exit 0
echo "Not in the form of .clang-format (make format mends them):" >&2
for f in $off; do echo "  $f" >&2; done
exit 1
