"""Crash trials: every rewrite of the suite's files, killed with SIGKILL at random moments.

For each path (a program, a work directory, the answers that make it rewrite its files) a
first run under strace lists the program's file operations (opening for writing, write,
fsync, rename, unlink, close of the work directory's files).  Each trial runs the path
again and has strace kill the program with SIGKILL on entering one of those operations,
chosen at random.  After each kill every file of the work directory must be the one from
before the run, the one the whole run leaves, or a whole file of its kind (a dictionary
of twelve-item records, candidates of three lines, whole records, ...); a temporary file
of an unfinished replacement may stay beside them, and a category file of a condition
table may be missing (a category without numbers, as the suite reads it).  Then the program of the path runs
again over the files and must start and read them without a file error.

  crash_trials.py BIN_DIR FIXTURES_DIR TRIALS_PER_PATH [SEED] [PATH_NAME ...]
"""
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile

# The file operations a kill may precede.
SYSCALLS = ['openat', 'write', 'pwrite64', 'fsync', 'fdatasync', 'rename', 'renameat',
            'renameat2', 'unlink', 'unlinkat', 'close', 'ftruncate']
BOY = ['山田', '2', '1']
LOCK_FILE = 'NAZUKE.LCK'

# name: (fixture, SIJI.DAT, program, answers, setup, check: (program, SIJI.DAT, answers))
PATHS = {
    'dictionary sort': ('dictionary_menu', None, 'KM4', ['3', '2', ''], None,
                        ('KM4', None, ['1', '', ''])),
    'dictionary correction': ('dictionary_menu', None, 'KM4',
                              ['1', '', '1', '真', '1', 'ｼﾝｼﾞ', '', '紀', '9', '', '', ''],
                              None, ('KM4', None, ['1', '', ''])),
    'dictionary addition': ('dictionary_menu', None, 'KM4',
                            ['1', '', '3', '桜', '1', '', '10', '10', '21', '10', 'ｻｸﾗ', 'ｵｳ',
                             '', '2', '櫻', '花の名', '', '', '1', '', '', ''],
                            None, ('KM4', None, ['1', '', ''])),
    'own dictionary copy': ('dictionary_menu', None, 'KM4', ['5', '3', '2', ''],
                            {'JJK1.RND': b'\x0a\x00'}, ('KM4', None, ['4', '', ''])),
    'own dictionary review': ('dictionary_menu', None, 'KM4',
                              ['4', '', '10', '', '9', '', '10', '1', 'ｹｲｺ', '900', '7', '9',
                               '33', '', '33', '', '', '1', ''],
                              None, ('KM4', None, ['4', '', ''])),
    'dictionary list addition': ('dictionary_menu', None, 'KM4', ['6', '新辞典'],
                                 {'新辞典.DAT': 'copy:副辞典.DAT'}, ('KM4', None, ['6', ''])),
    'dictionary list removal': ('dictionary_menu', None, 'KM4', ['6', '', '2'], None,
                                ('KM4', None, ['6', ''])),
    'candidate registration': ('names', None, 'KM2',
                               ['', '2', '', '', '', '', '1', '', '1', '', '2', '', '', '1', '2',
                                '', '', '', '1', '2', '', '', '2', '', '', '', '', '', '1', '2',
                                '', '', '', '1', '2', '900'],
                               None, ('KM3', '4', [''] * 6)),
    'candidate review': ('candidates', '3', 'KM3', ['', '3', '', '1', '4', '', '2'], None,
                         ('KM3', '4', [''] * 6)),
    'conditions': ('preparations', None, 'KM3', ['1', '3', '40', ''], None,
                   ('KM3', None, [''])),
    'display settings': ('preparations', None, 'KM3', ['', '5', '2', '6', '2', ''], None,
                         ('KM3', None, [''])),
    'condition table entry': ('preparations', None, 'KM3',
                              ['', '4', '', '', '1', '7', '12', '', '', '900', '', '', '1', ''],
                              None, ('KM2', None, ['', '2', '', ''])),
    'test table refill': ('preparations', None, 'KM3', ['', '4', '', '1'], None,
                          ('KM2', None, ['', '2', '', ''])),
    # KM: the opening of a new work (林, a boy, four stroke counts), then KM2's main menu.
    'opening': ('work', None, 'KM', ['林', '1', '8', '8', '8', '8'], None,
                ('KM', None, ['1'])),
    # Menu 1 (KM with SIJI.DAT 1): the reading ゆか, 由花 in detail and registered.
    'menu 1 registration': ('menu1', '1', 'KM', ['ゆか', '2', '1', '900'], {'DANJO.DAT': b'2\r\n'},
                            ('KM3', '4', [''] * 6)),
    'printing to a file': ('candidates', None, 'KM3', ['5', ''], None, ('KM3', '4', [''] * 6)),
    'printing to a command': ('candidates', None, 'KM3', ['5', ''], None,
                              ('KM3', '4', [''] * 6)),
}

# The start arguments of a path's program and of its check when they are not a boy's
# hand-over values (KM opens the work without them), and further environment variables.
GIRL = ['山田', '2', '2']
PATH_ARGS = {'menu 1 registration': GIRL}
PATH_ENV = {'printing to a command': {'KM_PRINTER': '|cat > /dev/null'}}

ENV = dict(os.environ, KM_DELAY_UNIT_US='0', KM_CLOCK='2026-12-20 10:00:00', KM_SEED='3')
# LeakSanitizer cannot run under ptrace: the traced runs leave leaks to the check runs.
TRACED_ENV = dict(ENV, ASAN_OPTIONS=(ENV.get('ASAN_OPTIONS', '') + ':detect_leaks=0').lstrip(':'))


def make_work(fixtures, fixture, siji, setup):
    work = tempfile.mkdtemp(prefix='km_crash_')
    shutil.copytree(os.path.join(fixtures, fixture), work, dirs_exist_ok=True)
    if siji is not None:
        with open(os.path.join(work, 'SIJI.DAT'), 'w') as f:
            f.write(siji + '\r\n')
    for name, content in (setup or {}).items():
        if isinstance(content, str) and content.startswith('copy:'):
            shutil.copy(os.path.join(work, content[5:]), os.path.join(work, name))
        else:
            with open(os.path.join(work, name), 'wb') as f:
                f.write(content)
    return work


def snapshot(work):
    files = {}
    for name in os.listdir(work):
        with open(os.path.join(work, name), 'rb') as f:
            files[name] = f.read()
    return files


def run(bin_dir, work, program, answers, strace=None, env=ENV, start_args=None):
    if start_args is None:
        start_args = BOY if program != 'KM' else []
    args = [os.path.join(bin_dir, program)] + start_args
    if strace:
        args = ['strace', '-f', '-qq'] + strace + args
    data = ('\n'.join(answers) + '\n').encode('utf-8')
    return subprocess.run(args, input=data, cwd=work, env=env, capture_output=True, timeout=120)


# ---------------------------------------------------------------------------
# What counts as a whole file of each kind.

ITEM = re.compile(rb'\s*("([^"\r\n]*)"|([^,"\r\n]*))\s*(,|$)')


def items_of(line):
    items, pos = [], 0
    while True:
        m = ITEM.match(line, pos)
        if not m:
            raise ValueError('malformed item')
        items.append(m.group(2) if m.group(2) is not None else m.group(3).strip())
        if m.group(4) != b',':
            if m.end() != len(line):
                raise ValueError('text after an item')
            return items
        pos = m.end()


def lines_of(data):
    data.decode('cp932')
    if data and not data.endswith(b'\r\n'):
        raise ValueError('the last line is cut')
    return [items_of(line) for line in data[:-2].split(b'\r\n')] if data else []


def whole_dictionary(data):
    lines = lines_of(data)
    if len(lines) < 8:
        raise ValueError('fewer than eight records')
    for items in lines:
        if len(items) != 12 or not all(0 <= int(s or 0) <= 26 for s in items[1:5]):
            raise ValueError('a record is not a dictionary entry')


def whole_candidates(data):
    lines = lines_of(data)
    if len(lines) % 3 or any(len(l) != (13 if i % 3 == 0 else 12) for i, l in enumerate(lines)):
        raise ValueError('not candidates of three lines')


def record_length(name):
    if name == 'TPBK.RND':
        return 262
    if re.match(r'KRK\d\.RND$', name):
        return 44
    if re.match(r'[A-D][A-D]\d\.RND$', name):
        return 4
    return 2


def whole(name, data):
    """Raises ValueError when the file is not whole for its kind."""
    if name.endswith('.RND'):
        if len(data) % record_length(name):
            raise ValueError('a record is cut')
    elif name.startswith('名候補') or name == 'NAKOUHO2.DAT':
        whole_candidates(data)
    elif name in ('辞書.DAT', 'JSUB.DAT', '画表.DAT', 'LA.DAT', 'SIJI.DAT', 'DANJO.DAT',
                  'ZENKAI.DAT') or name.startswith('JOUKEN'):
        if not lines_of(data):
            raise ValueError('empty')
    elif name.endswith('.DAT'):
        whole_dictionary(data)
    else:
        raise ValueError('not a file of the suite')


def check_files(before, after, now):
    problems = []
    for name, data in now.items():
        if re.match(r'\..*\.tmp[0-9a-z]{12}$', name):
            continue  # the temporary file of a replacement cut short; the target is intact
        if name == LOCK_FILE:
            continue  # the session's lock: it names the process that held it
        if name == 'PRINTER.TXT' and after.get(name, b'').startswith(data) and \
                data.startswith(before.get(name, b'')):
            continue  # the printer file takes the lines as they are printed
        if name == 'PRINTJOB.TXT' and name not in after:
            continue  # the printout of a command cut short, kept for the user
        if data == before.get(name) or data == after.get(name):
            continue
        try:
            whole(name, data)
        except (ValueError, UnicodeDecodeError) as e:
            problems.append('%s is neither old nor new and not whole (%s)' % (name, e))
    for name in before:
        # A missing category file is a category without numbers: the test table's refill
        # deletes its files before the opening program writes them anew.
        if name not in now and name in after and not re.match(r'[A-D][A-D]\d\.RND$', name):
            problems.append('%s is missing' % name)
    return problems


# ---------------------------------------------------------------------------

def file_operations(log, work):
    """The file operations of the work directory in the strace log, as (syscall, n): the
    n-th call of that system call in the process, the one strace's when=n names."""
    counts, events = {}, []
    pid_first = None
    for line in log.splitlines():
        m = re.match(r'(\d+) +(\w+)\((.*)', line)
        if not m:
            continue
        pid, call, args = m.groups()
        pid_first = pid_first or pid
        if pid != pid_first or call not in SYSCALLS:
            continue
        counts[call] = counts.get(call, 0) + 1
        in_work = work in args or (call in ('rename', 'renameat', 'renameat2', 'unlink',
                                            'unlinkat') and '"/' not in args)
        if call == 'openat':
            in_work = in_work or (not re.search(r'"/', args))
            in_work = in_work and re.search(r'O_WRONLY|O_RDWR|O_CREAT|O_TRUNC', args)
        if in_work:
            events.append((call, counts[call]))
    return events


def trial_path(bin_dir, fixtures, name, trials, rnd, all_events):
    fixture, siji, program, answers, setup, check = PATHS[name]
    start_args = PATH_ARGS.get(name)
    env = dict(ENV, **PATH_ENV.get(name, {}))
    traced_env = dict(TRACED_ENV, **PATH_ENV.get(name, {}))
    work = make_work(fixtures, fixture, siji, setup)
    before = snapshot(work)
    log = os.path.join(tempfile.gettempdir(), 'km_crash_%d.log' % os.getpid())
    ref = run(bin_dir, work, program, answers,
              ['-o', log, '-y', '-e', 'trace=' + ','.join(SYSCALLS)], traced_env, start_args)
    with open(log) as f:
        events = file_operations(f.read(), work)
    os.unlink(log)
    after = snapshot(work)
    shutil.rmtree(work)
    if ref.returncode not in (0, 3) or after == before:
        print('%s: the run itself failed or changed nothing (status %d) %s'
              % (name, ref.returncode, ref.stderr.decode(errors='replace')[-300:]))
        return len(events), 0, 1
    chosen = events if all_events else [rnd.choice(events) for _ in range(trials)]
    failures = 0
    for call, n in chosen:
        work = make_work(fixtures, fixture, siji, setup)
        try:
            killed = run(bin_dir, work, program, answers,
                         ['-o', '/dev/null', '-e', 'trace=' + call,
                          '-e', 'inject=%s:signal=KILL:when=%d' % (call, n)], traced_env,
                         start_args)
            problems = []
            if killed.returncode not in (-9, 137):
                problems.append('not killed (status %d)' % killed.returncode)
            problems += check_files(before, after, snapshot(work))
            # The program of the path starts again over the files and reads them.
            check_program, check_siji, check_answers = check
            if check_siji is not None:
                with open(os.path.join(work, 'SIJI.DAT'), 'w') as f:
                    f.write(check_siji + '\r\n')
            again = run(bin_dir, work, check_program, check_answers, env=env,
                        start_args=start_args if check_program != 'KM' else None)
            if again.returncode not in (0, 3):
                problems.append('%s then ended with %d: %s' % (
                    check_program, again.returncode,
                    again.stderr.decode(errors='replace')[-300:]))
            if problems:
                failures += 1
                print('%s, kill at %s #%d: %s' % (name, call, n, '; '.join(problems)))
        finally:
            shutil.rmtree(work)
    return len(events), len(chosen), failures


def main(argv):
    bin_dir, fixtures, trials = os.path.abspath(argv[1]), os.path.abspath(argv[2]), int(argv[3])
    seed = int(argv[4]) if len(argv) > 4 else 1
    names = argv[5:] or list(PATHS)
    all_events = trials == 0
    rnd = random.Random(seed)
    total = failed = 0
    for name in names:
        events, done, failures = trial_path(bin_dir, fixtures, name, trials, rnd, all_events)
        print('%-26s %5d file operations, %5d kills, %d failed' % (name, events, done, failures))
        total += done
        failed += failures
    print('%d kills, %d failed' % (total, failed))
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
