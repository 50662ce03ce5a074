"""Runs one end-to-end case of brantel and compares what it writes with the case's expectations.

usage: run_case.py CASES.json NAME BRANTEL MKDIC SOURCE_DIR

A case is an object of the JSON list in CASES.json:
  name      the case's name
  args      command-line arguments; {tmp} stands for the case's folder, {src} for the source tree,
            {bin} for the program's folder
  stdin     bytes fed to standard input (default: none, the input is empty)
  stdin_from  a path (in the case's folder unless absolute, "." the folder itself) opened as
            standard input in place of stdin
  stdout_to   a path opened for appending as standard output; stdout then holds nothing
  stderr_to   a path opened for appending as standard error; stderr then holds nothing
  stdin_parts  [[text, count], ...]: standard input built from repeated texts (long inputs)
  closed    standard streams ("stdin", "stdout", "stderr") closed when the program starts
  file_size_limit  the largest file in bytes that the run may write (the system's limit)
  stdin_terminal  true: standard input is a pseudo-terminal made by the test, into which stdin is
            typed, followed by the end of input (Ctrl-D at the start of a line)
  files     {name: bytes} written into the case's folder before the run (folders in the name
            are made)
  file_parts  {name: [[text, count], ...]}: files built from repeated texts
  links     {name: target}: symbolic links made in the case's folder (the target need not exist)
  dict      entry lines of a base dictionary built with mkdic into the case's folder, which then
            is the dictionary folder (SLLIB), with the shipped dictionary of English word forms
            and prefix lists beside it; without it the shipped files next to brantel are used
  status    expected exit status (default 0)
  stdout    expected standard output, exactly
  stdout_parts  [[text, count], ...]: expected standard output built from repeated texts
  stdout_has  texts standard output must contain
  out       {name: bytes} files expected after the run, exactly
  out_has   {name: [texts]} texts a file must contain
  absent    names of files that must not exist after the run
  unchanged   names of files (in the case's folder) whose bytes the run must leave as they were
  stderr_has  texts the error stream must contain
  stderr_once  texts the error stream must contain exactly once
  stdout_is_stdin  true: standard output is the input, byte for byte
  same_words  true: standard output holds the words of the input, in order
  max_width   every line of standard output is at most this long
  utf8      true: stdin and stdout are UTF-8 text, converted to and from the internal code page
            (850) with the system's iconv, as a user pipes a UTF-8 text through brantel
  bytes     "utf-8": the texts of stdin, stdout, files and stderr are UTF-8 text
  env       {name: value} environment variables set for the run, after those of dict; {tmp}
            stands for the case's folder
Texts are JSON strings whose characters stand for the bytes 0-255 (internal code page), or
UTF-8 text where the case says so.
The run gets a fresh folder as its current folder; SLBIN, SLLIB and SLTMP are unset unless the case
builds a dictionary.
"""
import json
import os
import pty
import resource
import shutil
import subprocess
import sys
import tempfile


ENCODING = 'latin-1'
STREAMS = {'stdin': 0, 'stdout': 1, 'stderr': 2}


def as_bytes(text):
    return text.encode(ENCODING)


def iconv(data, source, target):
    return subprocess.run(['iconv', '-f', source, '-t', target], input=data,
                          stdout=subprocess.PIPE, check=True).stdout


def run_at_terminal(command, typed, **kwargs):
    master, slave = pty.openpty()
    try:
        with subprocess.Popen(command, stdin=slave, stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE, **kwargs) as process:
            os.close(slave)
            slave = -1
            os.write(master, typed + b'\x04')
            out, err = process.communicate(timeout=60)
        return subprocess.CompletedProcess(command, process.returncode, out, err)
    finally:
        os.close(master)
        if slave >= 0:
            os.close(slave)


def main(argv):
    cases_path, name, brantel, mkdic, source = argv
    with open(cases_path, encoding='utf-8') as f:
        cases = {c['name']: c for c in json.load(f)}
    case = cases[name]
    global ENCODING
    ENCODING = case.get('bytes', 'latin-1')
    failures = []
    with tempfile.TemporaryDirectory() as tmp:
        env = dict(os.environ)
        for var in ('SLBIN', 'SLLIB', 'SLTMP'):
            env.pop(var, None)
        for file_name, text in case.get('files', {}).items():
            os.makedirs(os.path.dirname(os.path.join(tmp, file_name)), exist_ok=True)
            with open(os.path.join(tmp, file_name), 'wb') as f:
                f.write(as_bytes(text))
        for file_name, parts in case.get('file_parts', {}).items():
            with open(os.path.join(tmp, file_name), 'wb') as f:
                f.write(b''.join(as_bytes(text) * count for text, count in parts))
        for link_name, target in case.get('links', {}).items():
            os.symlink(target, os.path.join(tmp, link_name))
        bin_dir = os.path.dirname(os.path.abspath(brantel))
        if 'dict' in case:
            source = os.path.join(tmp, 'basedeen.txt')
            with open(source, 'wb') as f:
                f.write(as_bytes(''.join(line + '\n' for line in case['dict'])))
            flags = case.get('mkdic', ['-l', 'DEEN', '-k', 'C'])
            subprocess.run([mkdic] + flags + [source, os.path.join(tmp, 'basedeen.dic')],
                           check=True)
            for listed in ('prefde.pre', 'prefdeen.pre', 'baseen.dig'):
                shutil.copy(os.path.join(bin_dir, listed), tmp)
            env['SLLIB'] = tmp
        for var, value in case.get('env', {}).items():
            env[var] = value.replace('{tmp}', tmp)
        before = {n: open(os.path.join(tmp, n), 'rb').read() for n in case.get('unchanged', [])}
        args = [a.replace('{tmp}', tmp).replace('{src}', source).replace('{bin}', bin_dir)
                for a in case.get('args', [])]
        utf8 = case.get('utf8', False)
        if utf8:
            stdin = iconv(case.get('stdin', '').encode('utf-8'), 'UTF-8', 'CP850')
        elif 'stdin_parts' in case:
            stdin = b''.join(as_bytes(text) * count for text, count in case['stdin_parts'])
        else:
            stdin = as_bytes(case['stdin']) if 'stdin' in case else b''
        streams = {'stdout': subprocess.PIPE, 'input': stdin}
        opened = []
        if 'stdin_from' in case:
            fd = os.open(os.path.join(tmp, case['stdin_from']), os.O_RDONLY)
            opened.append(fd)
            streams['stdin'] = fd
            del streams['input']
        if 'stdout_to' in case:
            fd = os.open(os.path.join(tmp, case['stdout_to']), os.O_WRONLY | os.O_APPEND)
            opened.append(fd)
            streams['stdout'] = fd
        stderr = subprocess.PIPE
        if 'stderr_to' in case:
            stderr = os.open(os.path.join(tmp, case['stderr_to']), os.O_WRONLY | os.O_APPEND)
            opened.append(stderr)
        closed = [STREAMS[s] for s in case.get('closed', [])]
        limit = case.get('file_size_limit')

        def before_start():
            for fd in closed:
                os.close(fd)
            if limit is not None:
                resource.setrlimit(resource.RLIMIT_FSIZE, (limit, limit))
        if closed or limit is not None:
            streams['preexec_fn'] = before_start
        try:
            if case.get('stdin_terminal'):
                run = run_at_terminal([brantel] + args, stdin, cwd=tmp, env=env)
            else:
                run = subprocess.run([brantel] + args, cwd=tmp, env=env, stderr=stderr,
                                     timeout=60, **streams)
        finally:
            for fd in opened:
                os.close(fd)
        if run.stdout is None:
            run.stdout = b''
        if run.stderr is None:
            run.stderr = b''
        if utf8:
            run.stdout = iconv(run.stdout, 'CP850', 'UTF-8').decode('utf-8').encode('latin-1',
                                                                                     'replace')
        if run.returncode != case.get('status', 0):
            failures.append('exit status %d, expected %d' % (run.returncode, case.get('status', 0)))
        if 'stdout' in case and run.stdout != as_bytes(case['stdout']):
            failures.append('standard output %r, expected %r' % (run.stdout, as_bytes(case['stdout'])))
        if 'stdout_parts' in case:
            want = b''.join(as_bytes(text) * count for text, count in case['stdout_parts'])
            if run.stdout != want:
                at = next((i for i, (a, b) in enumerate(zip(run.stdout, want)) if a != b),
                          min(len(run.stdout), len(want)))
                failures.append('standard output (%d bytes) differs from the expected (%d bytes) '
                                'at %d: %r' % (len(run.stdout), len(want), at,
                                               run.stdout[at:at + 40]))
        if case.get('stdout_is_stdin') and run.stdout != stdin:
            at = next((i for i, (a, b) in enumerate(zip(run.stdout, stdin)) if a != b),
                      min(len(run.stdout), len(stdin)))
            failures.append('standard output (%d bytes) differs from the input (%d bytes) at %d: '
                            '%r' % (len(run.stdout), len(stdin), at, run.stdout[at:at + 40]))
        if case.get('same_words') and run.stdout.split() != stdin.split():
            failures.append('standard output holds other words than the input')
        if 'max_width' in case:
            for line in run.stdout.split(b'\n'):
                if len(line) > case['max_width']:
                    failures.append('output line of %d bytes: %r' % (len(line), line[:60]))
                    break
        for text in case.get('stdout_has', []):
            if as_bytes(text) not in run.stdout:
                failures.append('standard output %r lacks %r' % (run.stdout, as_bytes(text)))
        for text in case.get('stderr_has', []):
            if as_bytes(text.replace('{tmp}', tmp)) not in run.stderr:
                failures.append('error stream %r lacks %r' % (run.stderr, as_bytes(text)))
        for text in case.get('stderr_once', []):
            if run.stderr.count(as_bytes(text.replace('{tmp}', tmp))) != 1:
                failures.append('error stream %r does not hold %r once' % (run.stderr, text))
        for file_name, old in before.items():
            if open(os.path.join(tmp, file_name), 'rb').read() != old:
                failures.append('%s changed' % file_name)
        for file_name, text in case.get('out', {}).items():
            path = os.path.join(tmp, file_name)
            got = open(path, 'rb').read() if os.path.exists(path) else None
            if got != as_bytes(text):
                failures.append('%s holds %r, expected %r' % (file_name, got, as_bytes(text)))
        for file_name, texts in case.get('out_has', {}).items():
            path = os.path.join(tmp, file_name)
            got = open(path, 'rb').read() if os.path.exists(path) else b''
            for text in texts:
                if as_bytes(text) not in got:
                    failures.append('%s holds %r, lacks %r' % (file_name, got, as_bytes(text)))
        for file_name in case.get('absent', []):
            if os.path.exists(os.path.join(tmp, file_name)):
                failures.append('%s exists, expected none' % file_name)
    for failure in failures:
        print(failure)
    if failures:
        print('--- error stream ---')
        print(run.stderr.decode('latin-1'))
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
