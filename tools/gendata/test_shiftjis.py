"""The Shift_JIS codes and the quoted form the suite writes."""

import os
import re
import shutil
import subprocess
import unittest

from gendata import shiftjis
from gendata.delivered import ROOT


class ShiftJisTest(unittest.TestCase):
    """shiftjis.sjis writes what the suite's encoder writes: CP932 as glibc iconv does,
    and the NEC ruled lines for the box-drawing characters."""

    KNOWN = [("郞", "fbb6"), ("纊", "fa5c"), ("ⅰ", "fa40"), ("≒", "81e0"), ("∵", "81e6"),
             ("¬", "81ca"), ("∟", "8798"), ("Ⅰ", "8754"), ("┃", "86a5"), ("─", "86b2"),
             ("┏", "86b1"), ("ｱ", "b1"), ("A", "41"), ("山", "8e52")]

    def test_known_codes(self):
        for ch, code in self.KNOWN:
            self.assertEqual(shiftjis.sjis(ch).hex(), code, ch)
        for bad in ("\x80", "\uf8f0", "\u00a5", "\U00020b9f"):
            with self.assertRaises(UnicodeEncodeError):
                shiftjis.sjis(bad)

    def test_ruled_lines_are_those_of_the_suite(self):
        with open(os.path.join(ROOT, "src", "console", "codec.cpp"), encoding="utf-8") as f:
            table = re.findall(r"0x(25[0-9A-F]{2}),\s+// 0x86", f.read())
        self.assertEqual(len(table), 76)
        self.assertEqual(shiftjis.RULED_LINES, "".join(chr(int(c, 16)) for c in table))

    @unittest.skipIf(shutil.which("iconv") is None, "iconv not installed")
    def test_every_character_as_glibc_iconv_writes_it(self):
        chars = []
        for code in range(0x80, 0x10000):
            ch = chr(code)
            if 0xD800 <= code < 0xE000 or ch in shiftjis.RULED_LINES or not shiftjis.encodable(ch):
                continue
            chars.append(ch)
        out = subprocess.run(["iconv", "-f", "UTF-8", "-t", "CP932"],
                             input="\n".join(chars).encode("utf-8") + b"\n",
                             capture_output=True, check=True).stdout.split(b"\n")[:-1]
        self.assertEqual(len(out), len(chars))
        differ = [(ch, got.hex()) for ch, got in zip(chars, out) if shiftjis.sjis(ch) != got]
        self.assertEqual(differ, [])
        self.assertGreater(len(chars), 9000)

    def test_quoted_line(self):
        self.assertEqual(shiftjis.quoted_line(["山", 3, ""]), b'"\x8eR",3,""\r\n')
        for bad in ('a"b', "a,b"):
            with self.assertRaises(ValueError):
                shiftjis.quoted_line([bad])


if __name__ == "__main__":
    unittest.main()
