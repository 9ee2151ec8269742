"""The generator of the suite's delivered data files (see main.py)."""
