#!/usr/bin/env python3
"""Builds every delivered file of the suite into data/ (the generator is the package
tools/gendata; this is its command)."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from gendata.main import main  # noqa: E402

if __name__ == "__main__":
    sys.exit(main())
