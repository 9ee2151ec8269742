"""Makes the seed corpus of every fuzz target from the delivered files in data/: a few
small inputs each, in the form the target cuts its input (parts joined by FF FF).
Run from the repository root: python3 fuzz/make_corpus.py"""
import os

DATA = 'data'
OUT = os.path.join('fuzz', 'corpus')
SEP = b'\xff\xff'


def read(name):
    with open(os.path.join(DATA, name), 'rb') as f:
        return f.read()


def lines(name, first, count):
    return b''.join(read(name).splitlines(keepends=True)[first:first + count])


def put(target, name, data):
    os.makedirs(os.path.join(OUT, target), exist_ok=True)
    with open(os.path.join(OUT, target, name), 'wb') as f:
        f.write(data)


header = lines('基本辞書男.DAT', 0, 8)
kanji = lines('基本辞書男.DAT', 8, 12)
small_dictionary = header + kanji
second = lines('副辞書２.DAT', 0, 14)

put('codec_fuzz', 'dictionary_lines', kanji)
put('codec_fuzz', 'header', header[:400])
put('codec_fuzz', 'utf8', '山田　花子 ｱｲｳ ┏━┓ 〜'.encode('utf-8'))

for name in ('JOUKEN1.DAT', '画表.DAT', '辞書.DAT', 'JOUKEN3.DAT'):
    put('quoted_reader_fuzz', name, read(name))
put('quoted_reader_fuzz', 'dictionary', lines('基本辞書男.DAT', 6, 6))

put('dictionary_reader_fuzz', 'basic', small_dictionary)
put('dictionary_reader_fuzz', 'second', second)
put('replace_dictionary_fuzz', 'basic', small_dictionary)
put('replace_dictionary_fuzz', 'second', second)

put('settings_fuzz', 'delivered', SEP.join(
    [read('JOUKEN1.DAT'), read('JOUKEN3.DAT'), read('DANJO.DAT'), read('辞書.DAT'),
     read('画表.DAT'), header, read('SEI1.RND'), read('SEI2.RND'), read('SEI3.RND')]))
put('settings_fuzz', 'girl', SEP.join(
    [read('JOUKEN2.DAT'), read('JOUKEN3.DAT'), b'2\r\n', read('辞書.DAT'),
     read('画表.DAT'), lines('副辞書２.DAT', 0, 8)]))

categories = [a + b for a in 'ABCD' for b in 'ABCD']
for table in ('1', '2'):
    put('condition_table_fuzz', 'table' + table,
        SEP.join(read(c + table + '.RND') for c in categories))

# Candidates as the suite stores them: the group and the first kanji, then the second and
# third kanji (empty for a shorter name).
entries = kanji.splitlines()
empty = b'"",0,0,0,0,"","","","","","",""'
table = b''
for i, (group, length) in enumerate([(3, 2), (1, 1), (2, 3)]):
    names = entries[i * 3:i * 3 + length] + [empty] * (3 - length)
    table += b'%d,' % group + b'\r\n'.join(names) + b'\r\n'
put('candidate_table_fuzz', 'three', table + SEP + bytes([4, 1, 0]))
put('candidate_table_fuzz', 'empty', b'')

# The names file's layout with a few of its kanji and readings.
names = read('NAMAE.DAT').split(b'\r\n')
kanji_count = int(names[0].split(b',')[2])      # "NAMAE",2,K,R
kanji_lines = names[1:9]
reading_lines = [l for l in names[1 + kanji_count:] if l][:10]
put('names_file_fuzz', 'delivered',
    b'"NAMAE",2,%d,%d\r\n' % (len(kanji_lines), len(reading_lines)) +
    b''.join(l + b'\r\n' for l in kanji_lines + reading_lines))

put('candidate_readings_fuzz', 'readings',
    '"晴都","ﾊﾙﾄ"\r\n"菜々","ﾅﾅ"\r\n"心愛","ｺｺｱ"\r\n'.encode('cp932'))
