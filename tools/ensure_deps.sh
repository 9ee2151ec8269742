#!/bin/sh
# Checks the tools and libraries; installs the missing Debian packages when run as root.
#   ensure_deps.sh          what building and running need
#   ensure_deps.sh test     and what the tests need besides (tmux, clang-format, python3,
#                           strace, clang, poppler-utils)
#   ensure_deps.sh fuzz     what the fuzz targets need (clang with libFuzzer)
need=""
want=""
command -v cmake >/dev/null 2>&1 || need="$need cmake"
command -v g++ >/dev/null 2>&1 || need="$need g++"
command -v make >/dev/null 2>&1 || need="$need make"
[ -f /usr/include/gtest/gtest.h ] || need="$need libgtest-dev"
[ -f /usr/include/benchmark/benchmark.h ] || want="$want libbenchmark-dev"
# The PDF sheet of menu 5: Cairo and Pango, found through pkg-config, and a Japanese font.
command -v pkg-config >/dev/null 2>&1 || need="$need pkg-config"
pkg-config --exists cairo-pdf 2>/dev/null || need="$need libcairo2-dev"
pkg-config --exists pangocairo 2>/dev/null || need="$need libpango1.0-dev"
if ! command -v fc-list >/dev/null 2>&1; then
  need="$need fontconfig fonts-ipaexfont"
elif [ -z "$(fc-list :lang=ja family 2>/dev/null)" ]; then
  need="$need fonts-ipaexfont"
fi
if [ "$1" = test ]; then
  command -v tmux >/dev/null 2>&1 || need="$need tmux"
  command -v clang-format >/dev/null 2>&1 || need="$need clang-format"
  command -v python3 >/dev/null 2>&1 || need="$need python3"
  command -v strace >/dev/null 2>&1 || need="$need strace"
  # The tests read the PDF sheet back as text and count its pages.
  command -v pdftotext >/dev/null 2>&1 && command -v pdfinfo >/dev/null 2>&1 || need="$need poppler-utils"
fi
if [ "$1" = test ] || [ "$1" = fuzz ]; then
  # libFuzzer is in the compiler-rt package of clang's version (Debian 12: clang-14).
  fuzzer_lib() {
    command -v clang++ >/dev/null 2>&1 &&
      ls "$(clang++ -print-resource-dir 2>/dev/null)"/lib/linux/libclang_rt.fuzzer-*.a >/dev/null 2>&1
  }
  if ! fuzzer_lib; then
    command -v clang++ >/dev/null 2>&1 || need="$need clang"
    version=$(apt-cache depends clang 2>/dev/null | sed -n 's/.*Depends: clang-\([0-9]*\).*/\1/p' | head -n 1)
    need="$need libclang-rt-${version:-14}-dev"
  fi
fi
[ -z "$need$want" ] && exit 0
if [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null 2>&1; then
  echo "Installing:$need$want"
  if apt-get update -q && DEBIAN_FRONTEND=noninteractive apt-get install -y -q $need $want; then
    exit 0
  fi
  echo "apt-get could not install:$need$want" >&2
  [ -z "$need" ] && exit 0
  exit 1
fi
if [ -n "$want" ]; then
  echo "Not installed (the benchmarks are left out without it):$want" >&2
fi
[ -z "$need" ] && exit 0
echo "Missing packages:$need (install them with: sudo apt-get install$need)" >&2
exit 1
