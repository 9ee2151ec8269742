"""The files the data generator delivers against the modules of the suite that own them.

km_work_files reads every work-folder file it knows through its owner in the suite and
writes it again into another folder.  Each file must come out byte for byte as the
generator wrote it, and what the owner read must be what the bytes hold.

    python3 tests/work_files.py BUILD/bin/km_work_files data
"""

import os
import struct
import subprocess
import sys
import tempfile
import unittest

TOOL = None
DATA = None

# Every file of the delivered work folder that the suite reads and writes through the
# owners km_work_files uses; the readings and candidate files, the names file and the
# dictionaries have owners of their own elsewhere.
EXPECTED = (
    ["JOUKEN1.DAT", "JOUKEN2.DAT", "JOUKEN3.DAT", "DANJO.DAT", "辞書.DAT", "画表.DAT",
     "SEI1.RND", "SEI2.RND", "SEI3.RND", "LA.DAT", "SIJI.DAT"]
    + [a + b + t + ".RND" for t in "12" for a in "ABCD" for b in "ABCD"])


def int16_records(data, record_length):
    """The 16-bit numbers at the start of every whole record."""
    return [struct.unpack_from("<h", data, at)[0]
            for at in range(0, len(data) - record_length + 1, record_length)]


class DeliveredFilesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        cls.out = cls.tmp.name
        run = subprocess.run([TOOL, DATA, cls.out], capture_output=True, timeout=60)
        if run.returncode != 0:
            raise AssertionError("km_work_files failed: " + run.stderr.decode("utf-8", "replace"))
        cls.accounts = {}
        for line in run.stdout.decode("utf-8").splitlines():
            name, _, account = line.partition(": ")
            cls.accounts[name] = account

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def delivered(self, name):
        with open(os.path.join(DATA, name), "rb") as f:
            return f.read()

    def test_every_owned_file_is_read_and_written_again_unchanged(self):
        self.assertEqual(sorted(self.accounts), sorted(EXPECTED))
        for name in EXPECTED:
            with self.subTest(file=name):
                with open(os.path.join(self.out, name), "rb") as f:
                    self.assertEqual(f.read(), self.delivered(name))

    def test_the_owners_read_the_numbers_the_records_hold(self):
        for name in EXPECTED:
            if not name.endswith(".RND"):
                continue
            with self.subTest(file=name):
                length = 2 if name.startswith("SEI") else 4
                numbers = int16_records(self.delivered(name), length)
                self.assertEqual(self.accounts[name], " ".join(map(str, numbers)))

    def test_the_owners_read_the_texts_of_the_lines(self):
        lists = {"辞書.DAT": "names", "画表.DAT": "tables"}
        for name, what in lists.items():
            with self.subTest(file=name):
                lines = self.delivered(name).decode("cp932").split("\r\n")
                count = len([line for line in lines if line])
                self.assertEqual(self.accounts[name], "%d %s" % (count, what))
        for name in ["JOUKEN1.DAT", "JOUKEN2.DAT"]:
            with self.subTest(file=name):
                items = self.delivered(name).decode("cp932").rstrip("\r\n").split(",")
                dictionary, table = items[4].strip('"'), items[6].strip('"')
                self.assertEqual(self.accounts[name], dictionary + " " + table)


if __name__ == "__main__":
    TOOL, DATA = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1])
