"""Runs one end-to-end case of brantel and compares what it writes with the case's expectations.

usage: run_case.py CASES.json NAME BRANTEL MKDIC SOURCE_DIR

A case is an object of the JSON list in CASES.json:
  name      the case's name
  args      command-line arguments; {tmp} stands for the case's folder, {src} for the source tree
  stdin     bytes fed to standard input (default: none, the input is empty)
  stdin_from  a path (in the case's folder unless absolute, "." the folder itself) opened as
            standard input in place of stdin
  stdout_to   a path opened for appending as standard output; stdout then holds nothing
  files     {name: bytes} written into the case's folder before the run
  dict      entry lines of a base dictionary built with mkdic into the case's folder, which then
            is the dictionary folder (SLLIB); without it the shipped files next to brantel are used
  status    expected exit status (default 0)
  stdout    expected standard output, exactly
  stdout_has  texts standard output must contain
  out       {name: bytes} files expected after the run, exactly (null: the file must not exist)
  out_has   {name: [texts]} texts a file must contain
  stderr_has  texts the error stream must contain
  utf8      true: stdin and stdout are UTF-8 text, converted to and from the internal code page
            (850) with the system's iconv, as a user pipes a UTF-8 text through brantel
Texts are JSON strings whose characters stand for the bytes 0-255 (internal code page).
The run gets a fresh folder as its current folder; SLBIN, SLLIB and SLTMP are unset unless the case
builds a dictionary.
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile


def as_bytes(text):
    return text.encode('latin-1')


def iconv(data, source, target):
    return subprocess.run(['iconv', '-f', source, '-t', target], input=data,
                          stdout=subprocess.PIPE, check=True).stdout


def main(argv):
    cases_path, name, brantel, mkdic, source = argv
    with open(cases_path, encoding='utf-8') as f:
        cases = {c['name']: c for c in json.load(f)}
    case = cases[name]
    failures = []
    with tempfile.TemporaryDirectory() as tmp:
        env = dict(os.environ)
        for var in ('SLBIN', 'SLLIB', 'SLTMP'):
            env.pop(var, None)
        for file_name, text in case.get('files', {}).items():
            with open(os.path.join(tmp, file_name), 'wb') as f:
                f.write(as_bytes(text))
        if 'dict' in case:
            source = os.path.join(tmp, 'basedeen.txt')
            with open(source, 'wb') as f:
                f.write(as_bytes(''.join(line + '\n' for line in case['dict'])))
            flags = case.get('mkdic', ['-l', 'DEEN', '-k', 'C'])
            subprocess.run([mkdic] + flags + [source, os.path.join(tmp, 'basedeen.dic')],
                           check=True)
            bin_dir = os.path.dirname(os.path.abspath(brantel))
            for listed in ('prefde.pre', 'prefdeen.pre'):
                shutil.copy(os.path.join(bin_dir, listed), tmp)
            env['SLLIB'] = tmp
        args = [a.replace('{tmp}', tmp).replace('{src}', source) for a in case.get('args', [])]
        utf8 = case.get('utf8', False)
        if utf8:
            stdin = iconv(case.get('stdin', '').encode('utf-8'), 'UTF-8', 'CP850')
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
        try:
            run = subprocess.run([brantel] + args, cwd=tmp, env=env, stderr=subprocess.PIPE,
                                 timeout=60, **streams)
        finally:
            for fd in opened:
                os.close(fd)
        if run.stdout is None:
            run.stdout = b''
        if utf8:
            run.stdout = iconv(run.stdout, 'CP850', 'UTF-8').decode('utf-8').encode('latin-1',
                                                                                     'replace')
        if run.returncode != case.get('status', 0):
            failures.append('exit status %d, expected %d' % (run.returncode, case.get('status', 0)))
        if 'stdout' in case and run.stdout != as_bytes(case['stdout']):
            failures.append('standard output %r, expected %r' % (run.stdout, as_bytes(case['stdout'])))
        for text in case.get('stdout_has', []):
            if as_bytes(text) not in run.stdout:
                failures.append('standard output %r lacks %r' % (run.stdout, as_bytes(text)))
        for text in case.get('stderr_has', []):
            if as_bytes(text.replace('{tmp}', tmp)) not in run.stderr:
                failures.append('error stream %r lacks %r' % (run.stderr, as_bytes(text)))
        for file_name, text in case.get('out', {}).items():
            path = os.path.join(tmp, file_name)
            got = open(path, 'rb').read() if os.path.exists(path) else None
            want = as_bytes(text) if text is not None else None
            if got != want:
                failures.append('%s holds %r, expected %r' % (file_name, got, want))
        for file_name, texts in case.get('out_has', {}).items():
            path = os.path.join(tmp, file_name)
            got = open(path, 'rb').read() if os.path.exists(path) else b''
            for text in texts:
                if as_bytes(text) not in got:
                    failures.append('%s holds %r, lacks %r' % (file_name, got, as_bytes(text)))
    for failure in failures:
        print(failure)
    if failures:
        print('--- error stream ---')
        print(run.stderr.decode('latin-1'))
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
