"""Shift_JIS as the suite writes it, and the quoted form of its text files.

The suite encodes with CP932 as glibc iconv does, and writes the box-drawing
characters U+2500..U+254B with the NEC PC-9800 ruled-line codes 0x86A2..0x86ED.
Python's cp932 codec differs from glibc for the 374 characters that CP932 carries
twice, in the NEC-selected IBM extensions (0xED40..0xEEFC) and in the IBM extensions
(0xFA40..0xFC4B): glibc writes the IBM code (郞 0xFBB6), Python the NEC-selected one
(0xEE9A).  sjis() writes the suite's codes, so that a file the suite rewrites keeps the
bytes of every record it does not change.
"""

import itertools
import unicodedata

# Box-drawing characters on the ruled-line codes 0x86A2, 0x86A3, ... in order.
RULED_LINES = ("┐┉┫┃┄┅┆┇┈━┊┋┌┍┪┏─┑┒┎└┕┖┗┘┨┚┛├┝┞┟┠┡┢┣┤┥┦┧┙┩┓│┬┭┮┯┰┱┲┳┴┵┶┷┸┹┺┻┼┽┾┿"
               "╀╁╂╃╄╅╆╇╈╉╊╋")
_RULED_CODE = {ch: bytes([0x86, 0xA2 + i]) for i, ch in enumerate(RULED_LINES)}


def _ibm_extension_codes():
    out = {}
    for lead in (0xFA, 0xFB, 0xFC):
        for trail in itertools.chain(range(0x40, 0x7F), range(0x80, 0xFD)):
            code = bytes([lead, trail])
            try:
                ch = code.decode("cp932")
            except UnicodeDecodeError:
                continue
            out.setdefault(ch, code)
    return out


_IBM_CODE = _ibm_extension_codes()


def sjis(text):
    """The Shift_JIS bytes the suite writes for text; UnicodeEncodeError without a form."""
    out = bytearray()
    for ch in text:
        if ch in _RULED_CODE:
            out += _RULED_CODE[ch]
            continue
        code = ch.encode("cp932")
        if len(code) == 2 and 0xED <= code[0] <= 0xEE:
            code = _IBM_CODE.get(ch, code)
        elif len(code) == 1 and code[0] >= 0x80 and not 0xA1 <= code[0] <= 0xDF:
            # Python maps U+0080 and a few private-use characters onto single bytes
            # that are not Shift_JIS characters.
            raise UnicodeEncodeError("sjis", text, 0, len(text), "no Shift_JIS form: %r" % ch)
        out += code
    return bytes(out)


def encodable(text):
    try:
        sjis(text)
        return True
    except UnicodeEncodeError:
        return False


def representable(ch):
    """A kanji the files can carry as itself: CP932 encodes it and it is not a CJK
    compatibility ideograph (those look the same as their unified form and are
    folded into it by many systems)."""
    return encodable(ch) and unicodedata.normalize("NFC", ch) == ch


def quoted_line(items):
    """One record in the quoted form: texts in double quotes, numbers as decimal."""
    parts = []
    for item in items:
        if isinstance(item, int):
            parts.append(str(item))
        else:
            if '"' in item or "," in item or "\r" in item or "\n" in item:
                raise ValueError("text cannot be carried by the quoted form: %r" % (item,))
            parts.append('"' + item + '"')
    return sjis(",".join(parts) + "\r\n")
