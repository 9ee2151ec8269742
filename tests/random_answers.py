"""Random answers, fixed seeds: whatever is typed, no program may crash, hang or end
other than normally (0) or at the end of its input (3), and the files stay readable.
Among the plain answers come hostile ones at every kind of question: a line of 100,000
characters, NUL bytes, escape sequences, bytes that are not UTF-8, characters that
Shift_JIS cannot carry."""
import concurrent.futures
import os
import random
import shutil
import subprocess
import sys
import tempfile

ANSWERS = ['', '', '', '1', '2', '3', '4', '5', '6', '7', '8', '0', '700', '900', '33', '1',
           '2', '-1', '2.5', '99999', 'abc', '山', 'ｱｲ', '恵', '\x01', '1e5', '２', '10', '26',
           '27', '135', '"', '山田花子太郎', '\udcff']
# One line of 100,000 characters a walk: a program reads it byte by byte, which takes time.
LONG = ['x' * 100000, '山' * 100000, '1' * 100000]
HOSTILE = ['\x00', '1\x002', '山\x00田',
           '\x1b[2J\x1b[31m', '\x1b]0;title\x07', '\x1b[A', '\x1b', '\x1bc', '\x1a', 'a\rb',
           '\t3\t', '\udcff\udcfe', '\udce3\udc81', '\udcc0\udcaf', '\udced\udca0\udc80',
           '😀', '𠮷', '€', 'é', '〜', '¥', '‾', 'ß', 'ｱ😀', '\u200b', '\ufeff1', '\u0085']


def walk(bin_dir, data_dir, seed):
    """One walk; the problems it found."""
    rnd = random.Random(seed)
    problems = []
    with tempfile.TemporaryDirectory(prefix='km_random_') as work:
        shutil.copytree(data_dir, work, dirs_exist_ok=True)
        program = rnd.choice(['KM', 'KM2', 'KM3', 'KM4'])
        instruction = rnd.choice([0, 2, 3, 4, 5, 6, 7, 8])
        with open(os.path.join(work, 'SIJI.DAT'), 'w') as f:
            f.write('%d\r\n' % instruction)
        answers = [rnd.choice(HOSTILE) if rnd.random() < 0.15 else rnd.choice(ANSWERS)
                   for _ in range(400)]
        answers[rnd.randrange(len(answers))] = rnd.choice(LONG)
        answers = '\n'.join(answers) + '\n'
        env = dict(os.environ, KM_DELAY_UNIT_US='0', KM_CLOCK='2026-12-20 10:00:00',
                   KM_SEED='1')
        args = [os.path.join(bin_dir, program)]
        if program != 'KM':  # KM opens the work: it asks for the family name itself
            args += ['山田', '2', str(rnd.choice([1, 2]))]
        try:
            run = subprocess.run(args, input=answers.encode('utf-8', 'surrogateescape'),
                                 cwd=work, env=env, capture_output=True, timeout=120)
            status, errors = run.returncode, run.stderr.decode(errors='replace')
        except subprocess.TimeoutExpired:
            status, errors = 'timeout', ''
        if status not in (0, 3):
            return ['seed %d: %s with instruction %d ended with %s %s'
                    % (seed, program, instruction, status, errors[-300:])]
        # Every state file is still Shift_JIS text a reader can take.
        for name in os.listdir(work):
            if name.endswith('.DAT'):
                with open(os.path.join(work, name), 'rb') as f:
                    try:
                        f.read().decode('cp932')
                    except UnicodeDecodeError as e:
                        problems.append('seed %d: %s is not Shift_JIS: %s' % (seed, name, e))
    return problems


def main(bin_dir, data_dir, first, last):
    bin_dir, data_dir = os.path.abspath(bin_dir), os.path.abspath(data_dir)
    jobs = min(4, len(os.sched_getaffinity(0)))
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        results = list(pool.map(lambda seed: walk(bin_dir, data_dir, seed), range(first, last)))
    failures = 0
    for problems in results:
        for p in problems:
            print(p)
        failures += 1 if problems else 0
    print('%d passed, %d failed' % (last - first - failures, failures))
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])))
