#!/bin/sh
# Installs the sources of tools/gen_data.py outside the repository, from Debian packages:
#   KANJIDIC2  kanjidic-xml   /usr/share/edict/kanjidic2.xml.gz
#   ENAMDICT   enamdict       /usr/share/edict/enamdict
#   Unihan     unicode-data   /usr/share/unicode/Unihan_*.txt.bz2
set -e
missing=""
[ -f /usr/share/edict/kanjidic2.xml.gz ] || missing="$missing kanjidic-xml"
[ -f /usr/share/edict/enamdict ] || missing="$missing enamdict"
[ -f /usr/share/unicode/Unihan_RadicalStrokeCounts.txt.bz2 ] || missing="$missing unicode-data"
[ -z "$missing" ] && exit 0
if [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null 2>&1; then
  apt-get update -q
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q $missing
else
  echo "Sources missing: install them with: sudo apt-get install$missing" >&2
  exit 1
fi
