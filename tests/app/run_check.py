"""Runs brantel as a process and checks its exit status and error stream.

usage: run_check.py [--status N] [--err TEXT]... [--no-err TEXT]... [--stdout TEXT]
                    [--stdin TEXT] [--terminal STREAM[,STREAM]...] [--timeout SECONDS]
                    [--set NAME=VALUE]... [--unset NAME]... [--mkdir NAME] [--file NAME=TEXT]...
                    [--fifo NAME]... -- PROGRAM ARGS...

The process runs in a fresh temporary folder (its current folder), with standard input empty
(or TEXT). --stdout gives the standard output it must write, exactly. --terminal puts the named
standard streams (stdin, stdout, stderr) on one pseudo-terminal that nobody types into; a run
that has not ended after the timeout (default 60 s) fails. In every value, {tmp} stands for that
folder (without a final '/').
"""
import os
import pty
import subprocess
import sys
import tempfile


def main(argv):
    split = argv.index('--')
    opts, command = argv[:split], argv[split + 1:]
    status, want, unwanted, env_set, env_unset, files, dirs, fifos = 0, [], [], {}, [], {}, [], []
    stdout, stdin, terminal, timeout = None, b'', [], 60
    i = 0
    while i < len(opts):
        key, value = opts[i], opts[i + 1]
        i += 2
        if key == '--status':
            status = int(value)
        elif key == '--err':
            want.append(value)
        elif key == '--no-err':
            unwanted.append(value)
        elif key == '--stdout':
            stdout = value
        elif key == '--stdin':
            stdin = value.replace('\\n', '\n').encode('latin-1')
        elif key == '--terminal':
            terminal = value.split(',')
        elif key == '--timeout':
            timeout = float(value)
        elif key == '--set':
            name, _, v = value.partition('=')
            env_set[name] = v
        elif key == '--unset':
            env_unset.append(value)
        elif key == '--mkdir':
            dirs.append(value)
        elif key == '--fifo':
            fifos.append(value)
        elif key == '--file':
            name, _, text = value.partition('=')
            files[name] = text
        else:
            print('unknown option', key)
            return 2
    with tempfile.TemporaryDirectory() as tmp:
        fill = lambda s: s.replace('{tmp}', tmp)
        for d in dirs:
            os.makedirs(os.path.join(tmp, fill(d)), exist_ok=True)
        for name, text in files.items():
            with open(os.path.join(tmp, fill(name)), 'w') as f:
                f.write(fill(text).replace('\\n', '\n'))
        for name in fifos:
            os.mkfifo(os.path.join(tmp, fill(name)))
        env = dict(os.environ)
        for name in env_unset:
            env.pop(name, None)
        for name, v in env_set.items():
            env[name] = fill(v)
        streams = {'stdin': subprocess.PIPE, 'stdout': subprocess.PIPE, 'stderr': subprocess.PIPE}
        master = slave = -1
        if terminal:
            master, slave = pty.openpty()
            for name in terminal:
                streams[name] = slave
        try:
            with subprocess.Popen([fill(c) for c in command], cwd=tmp, env=env,
                                  **streams) as process:
                try:
                    out, err = process.communicate(None if 'stdin' in terminal else stdin,
                                                   timeout=timeout)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.communicate()
                    print('still running after %g s' % timeout)
                    return 1
        finally:
            for fd in (master, slave):
                if fd >= 0:
                    os.close(fd)
        run = subprocess.CompletedProcess(command, process.returncode, out or b'', err or b'')
        err = run.stderr.decode('latin-1')
        failed = False
        if stdout is not None and run.stdout != fill(stdout).replace('\\n', '\n').encode('latin-1'):
            print('standard output %r, expected %r' % (run.stdout, fill(stdout)))
            failed = True
        if run.returncode != status:
            print('exit status %d, expected %d' % (run.returncode, status))
            failed = True
        for text in want:
            if fill(text).replace('\\n', '\n') not in err:
                print('error stream lacks %r' % fill(text))
                failed = True
        for text in unwanted:
            if fill(text).replace('\\n', '\n') in err:
                print('error stream holds %r' % fill(text))
                failed = True
        if failed:
            print('--- error stream ---')
            print(err)
            return 1
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
