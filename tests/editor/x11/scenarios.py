"""The editor as a person uses it: each scenario starts tessaly under Xvfb, works it with keys
and checks the files on disk and the window title.

usage: scenarios.py SCENARIO TESSALY CLOSE_WINDOW SCREENSHOT_FOLDER
       scenarios.py --list
"""
import fcntl
import os
import resource
import stat
import subprocess
import sys
import threading
import time

from x11_session import Failure, Session

UNTITLED = 'MERVADON Untitled.txt'


def expect(what, got, want):
    if got == want:
        return
    if len(repr(got)) + len(repr(want)) < 1000:
        raise Failure('%s: got %r, want %r' % (what, got, want))
    at = next((i for i, (g, w) in enumerate(zip(got, want)) if g != w), min(len(got), len(want)))
    raise Failure('%s: %d items, want %d; they differ from %d on: got %r, want %r'
                  % (what, len(got), len(want), at, got[at:at + 40], want[at:at + 40]))


def titled(s, name):
    return 'MERVADON ' + s.path(name)


def open_file(s, name, drop_changes=False):
    """Opens a file of the work folder with Ctrl+O: nothing changed, so no question, or with
    drop_changes, the question whether to save the current text answered No."""
    s.key('ctrl+o')
    if drop_changes:
        s.answer_prompt('n')
    s.choose('Open', name)
    s.wait_title(titled(s, name))


def menu_save_as(s):
    """Picks File, Save As.. from the menu (Ctrl+S asks for a name only for a new text)."""
    s.key('alt+f', 'Down', 'Down', 'Down', 'Down', 'Return')


def save_opened(s, name):
    """Saves the opened file with Ctrl+S and waits until the save has replaced it."""
    before = os.stat(s.path(name)).st_ino
    s.key('ctrl+s')
    s.wait('the save', lambda: os.stat(s.path(name)).st_ino != before)


def new_open_save(s):
    s.start()
    expect('first title', s.title(), UNTITLED)
    s.type_lines('hello', 'world')
    s.key('ctrl+s')  # untitled: Save goes through the dialog
    s.choose('Save As', 'first')
    s.wait_title(titled(s, 'first.txt'))
    expect('saved', s.read('first.txt'), b'hello\r\nworld')

    s.key('ctrl+n')  # nothing changed since the save: no question
    s.wait_title(UNTITLED)
    open_file(s, 'first.txt')
    s.key('ctrl+End')
    s.type('!')
    s.key('ctrl+s')
    s.no_window(r'^Save As$')
    s.wait('the save', lambda: s.read('first.txt') == b'hello\r\nworld!')

    menu_save_as(s)
    s.choose('Save As', 'second.txt')
    s.wait_title(titled(s, 'second.txt'))
    expect('saved as', s.read('second.txt'), b'hello\r\nworld!')
    s.key('ctrl+q')
    expect('exit status', s.exit_status(), 0)


def lf_file_saved_as_crlf(s):
    s.write('lf.txt', b'one\ntwo\n')
    s.start()
    open_file(s, 'lf.txt')
    s.screenshot('-opened')
    s.key('ctrl+s')
    s.wait('the save', lambda: s.read('lf.txt') == b'one\r\ntwo\r\n')


def type_and_save(s, text, name):
    """Starts tessaly, types the text and saves it under the name chosen in the Save As dialog
    (None: the dialog is cancelled)."""
    s.start()
    s.type(text)
    s.key('ctrl+s')  # untitled: Save goes through the dialog
    s.choose('Save As', name)


def txt_rule(s):
    type_and_save(s, 'story', 'story.trt')
    s.wait_title(titled(s, 'story.trt.txt'))
    expect('files', sorted(os.listdir(s.work)), ['story.trt.txt'])

    s.write('notes.txt', b'old notes')  # "notes" would become another file: asked first
    for answer, kept in (('n', True), ('y', False)):
        menu_save_as(s)
        s.choose('Save As', 'notes')
        s.answer_prompt(answer, shot='-replace' if kept else None, caption='Save')
        if kept:
            s.no_window('^Save As$')
            expect('title', s.title(), titled(s, 'story.trt.txt'))
    s.wait_title(titled(s, 'notes.txt'))
    expect('replaced', s.read('notes.txt'), b'story')
    expect('files', sorted(os.listdir(s.work)), ['notes.txt', 'story.trt.txt'])


def cancel_paths(s):
    type_and_save(s, 'draft', None)
    s.key('ctrl+o')
    s.answer_prompt('n')
    s.choose('Open', None)
    expect('title', s.title(), UNTITLED)
    expect('files', os.listdir(s.work), [])
    s.key('ctrl+n')  # still modified: the question comes again
    s.answer_prompt('Escape')
    expect('title', s.title(), UNTITLED)


def save_prompts(s):
    s.start()
    s.type('draft')
    s.key('alt+f', 'e')  # File, N&ew
    s.answer_prompt('Escape')  # closing the question stops New
    s.key('ctrl+o')
    s.answer_prompt(None)  # so does its close box
    s.no_window('^Open$')
    s.key('ctrl+n')
    s.answer_prompt('n')
    expect('files', os.listdir(s.work), [])
    s.type('second')
    s.key('ctrl+n')
    s.answer_prompt('y')
    s.choose('Save As', 'kept')
    s.wait('the save', lambda: os.path.exists(s.path('kept.txt')))
    expect('saved', s.read('kept.txt'), b'second')
    s.wait_title(UNTITLED)
    s.type('third')
    s.key('ctrl+n')
    s.answer_prompt('y')
    s.choose('Save As', None)  # the save is cancelled: New stops
    s.key('ctrl+n')
    s.answer_prompt('Escape')


def frame_close(s):
    s.start()
    s.type('unsaved')
    s.key('Escape')  # Escape alone never closes the window
    s.no_window(r'^Save\?$')
    s.frame_close()
    s.answer_prompt('Escape', shot='-question')
    if not s.running():
        raise Failure('closing the question ended the editor')
    s.frame_close()
    s.answer_prompt('y')
    s.choose('Save As', 'rescued')
    expect('exit status', s.exit_status(), 0)
    expect('saved', s.read('rescued.txt'), b'unsaved')


def exit_paths(s):
    s.start()
    s.key('alt+f', 'x')  # nothing typed: Exit asks nothing
    expect('exit status', s.exit_status(), 0)
    s.start()
    s.type('gone')
    s.key('ctrl+q')
    s.answer_prompt('n')
    expect('exit status', s.exit_status(), 0)
    expect('files', os.listdir(s.work), [])


def full_disk(s):
    os.symlink('/dev/full', s.path('full.txt'))
    type_and_save(s, 'text', 'full.txt')
    s.answer_prompt('y', caption='Save')  # full.txt is there: replace it
    s.dismiss('Save', shot='-message')
    expect('title', s.title(), UNTITLED)
    expect('device', stat.S_ISCHR(os.stat('/dev/full').st_mode), True)
    s.key('ctrl+n')  # the text is still unsaved
    s.answer_prompt('Escape')


def failed_writes_keep_running(s):
    """A save past the limit on file sizes, written anew or in place, and a save into a pipe
    whose reader goes away raise signals that would end the editor with the text unsaved: each
    is a message, the old file is whole and the text can still be saved elsewhere."""
    s.as_bound_user()
    old = b'old line\r\n' * 10000  # 100,000 bytes: more than the editor may write
    locked = s.path('locked')
    os.mkdir(locked)
    s.give(locked)
    for name in ('big.txt', 'locked/big.txt'):
        s.give(s.write(name, old))
    os.chmod(locked, 0o555)  # no temporary file there: written in place
    os.mkfifo(s.path('pipe.txt'))
    s.give(s.path('pipe.txt'))
    s.file_size_limit = 65536
    try:
        s.start()
        for name in ('big.txt', 'locked/big.txt'):
            open_file(s, name)
            s.key('ctrl+End')
            s.type('new')
            s.key('ctrl+s')
            s.dismiss('Save', shot='-limit')
            expect('kept ' + name, s.read(name), old)
            expect('files', sorted(os.listdir(s.work)), ['big.txt', 'locked', 'pipe.txt'])
            expect('in the folder', os.listdir(locked), ['big.txt'])
            s.key('ctrl+n')
            s.answer_prompt('n')
        s.key('ctrl+o')  # the dialog shows the locked folder now
        s.choose('Open', s.path('big.txt'), clear=True)
        s.wait_title(titled(s, 'big.txt'))
        s.key('ctrl+End')
        s.type('new')
        reader = subprocess.Popen(['head', '-c', '10', s.path('pipe.txt')],
                                  stdout=subprocess.PIPE)
        menu_save_as(s)
        s.choose('Save As', 'pipe.txt')
        s.answer_prompt('y', caption='Save')  # pipe.txt is there: replace it
        expect('read from the pipe', reader.communicate(timeout=15)[0], b'old line\r\n')
        s.dismiss('Save', shot='-pipe')
        expect('title', s.title(), titled(s, 'big.txt'))
        # A reader that holds the pipe open and never reads: the save ends after a few seconds.
        idle = subprocess.Popen(['sh', '-c', 'exec 3<"$1"; exec sleep 60', '-', s.path('pipe.txt')])
        menu_save_as(s)
        s.choose('Save As', 'pipe.txt')
        s.answer_prompt('y', caption='Save')
        s.dismiss('Save', shot='-idle-pipe')
        idle.kill()
        idle.wait()
        expect('title', s.title(), titled(s, 'big.txt'))
        # The whole text is still there: a reader that stays gets all of it.
        reader = subprocess.Popen(['cat', s.path('pipe.txt')], stdout=subprocess.PIPE)
        menu_save_as(s)
        s.choose('Save As', 'pipe.txt')
        s.answer_prompt('y', caption='Save')
        expect('text', reader.communicate(timeout=15)[0], old + b'new')
    finally:
        os.chmod(locked, 0o755)


def write_protected_file(s):
    s.as_bound_user()
    name = s.write('kept.txt', b'old\r\n')
    s.give(name)
    os.chmod(name, 0o444)
    s.start()
    open_file(s, 'kept.txt')
    s.type('new ')
    s.key('ctrl+s')
    s.dismiss('Save', shot='-message')
    expect('old file', s.read('kept.txt'), b'old\r\n')
    expect('mode', stat.S_IMODE(os.stat(name).st_mode), 0o444)
    expect('title', s.title(), titled(s, 'kept.txt'))
    s.key('ctrl+n')  # the text is still unsaved
    s.answer_prompt('Escape')


def read_only_folder(s):
    s.as_bound_user()
    locked = s.path('locked')
    os.mkdir(locked)
    s.give(locked)
    s.give(s.write('locked/t.txt', b'old\r\n'))
    os.chmod(locked, 0o555)
    try:
        s.start()
        open_file(s, 'locked/t.txt')
        s.key('ctrl+End')
        s.type('new')
        s.key('ctrl+s')  # no temporary file can be made there: the file is written in place
        s.wait('the save', lambda: s.read('locked/t.txt') == b'old\r\nnew')
        s.no_window('^Save$')
        menu_save_as(s)
        s.choose('Save As', 'other')  # but no new file
        s.dismiss('Save', shot='-message')
        expect('title', s.title(), titled(s, 'locked/t.txt'))
        expect('files', os.listdir(locked), ['t.txt'])
    finally:
        os.chmod(locked, 0o755)


def unreadable_file(s):
    s.write('good.txt', b'good\r\n')
    os.mkfifo(s.path('pipe.txt'))
    s.start()
    open_file(s, 'good.txt')
    s.key('ctrl+o')
    chooser = s.wait_window('^Open$')
    s.type('pipe.txt')
    s.key('Return')
    s.wait_gone(chooser)
    s.dismiss('Open', shot='-message')
    expect('title', s.title(), titled(s, 'good.txt'))
    s.key('ctrl+s')  # the text shown is still good.txt's
    s.wait('the save', lambda: s.read('good.txt') == b'good\r\n')


def build(s):
    record = os.path.join(s.root, 'args')
    script = os.path.join(s.bin, 'mervadon')
    with open(script, 'w') as f:
        f.write('#!/bin/sh\nprintf "%%s|%%s\\n" "$#" "$1" > %s\n' % record)
    os.chmod(script, 0o755)
    s.start()
    s.type('to build')
    s.key('alt+a', 'Down', 'Return')  # Assemble, Build
    s.choose('Save As', 'my text')
    s.wait('mervadon', lambda: os.path.exists(record) and open(record).read().endswith('\n'))
    expect('argument', open(record).read(), '1|%s\n' % s.path('my text.txt'))
    expect('saved', s.read('my text.txt'), b'to build')

    os.chmod(script, 0o644)  # no longer executable: the start fails and says so
    s.key('alt+a', 'Down', 'Return')
    s.dismiss('Build', shot='-message')
    if not s.running():
        raise Failure('a failed start ended the editor')


def windows_latin(s):
    s.write('latin.txt', b'caf\xe9 \x80\r\n')
    s.start()
    open_file(s, 'latin.txt')
    s.screenshot('-opened')
    s.key('ctrl+End')
    s.paste('na\u00efve')
    s.key('ctrl+s')
    s.wait('the save', lambda: s.read('latin.txt') == b'caf\xe9 \x80\r\nna\xefve')
    # A character Windows Latin lacks: saved as UTF-8 only when the user says so, before the
    # file changes, and the question fits on the screen (1024 pixels), with the reason below the
    # name, even for a longer name.
    menu_save_as(s)
    s.choose('Save As', 'a-text-in-windows-latin.txt')
    s.wait_title(titled(s, 'a-text-in-windows-latin.txt'))
    before = s.read('a-text-in-windows-latin.txt')
    s.paste('\u0142')
    s.key('ctrl+q')
    s.answer_prompt('y')
    box = s.wait_window('^Save$')
    width = s.size(box)[0]
    s.answer_prompt('n', shot='-utf8', caption='Save')
    if width >= 1024:
        raise Failure('the question is %d pixels wide, wider than the screen' % width)
    expect('kept', s.read('a-text-in-windows-latin.txt'), before)
    if not s.running():
        raise Failure('Exit went on, and the text not saved was lost')
    s.key('ctrl+s')
    s.answer_prompt('y', caption='Save')
    s.wait('the save', lambda: s.read('a-text-in-windows-latin.txt') != before)
    expect('saved', s.read('a-text-in-windows-latin.txt'),
           'caf\u00e9 \u20ac\r\nna\u00efve\u0142'.encode())
    s.no_window('^Save$')


def changed_on_disk(s):
    s.write('shared.txt', b'mine\r\n')
    s.start()
    open_file(s, 'shared.txt')
    s.key('ctrl+End')
    s.type('more')
    s.write('shared.txt', b'theirs\r\n')  # another program writes the file meanwhile
    s.key('ctrl+s')
    s.answer_prompt('n', shot='-question', caption='Save')
    expect('their text', s.read('shared.txt'), b'theirs\r\n')
    s.key('ctrl+s')
    s.answer_prompt('y', caption='Save')
    s.wait('the save', lambda: s.read('shared.txt') == b'mine\r\nmore')
    os.unlink(s.path('shared.txt'))  # deleted meanwhile: written again, without a question
    s.type('!')
    s.key('ctrl+s')
    s.wait('the save', lambda: os.path.exists(s.path('shared.txt')))
    s.no_window('^Save$')
    expect('saved again', s.read('shared.txt'), b'mine\r\nmore!')
    # A change made while another question of the save is shown is asked about too.
    s.write('latin.txt', b'caf\xe9\r\n')
    open_file(s, 'latin.txt')
    s.key('ctrl+End')
    s.paste('\u0142')  # Windows Latin lacks it: asked whether to save as UTF-8
    s.key('ctrl+s')
    s.wait_window('^Save$')
    with open(s.path('latin.txt'), 'ab') as f:
        f.write(b'theirs\r\n')
    s.answer_prompt('y', caption='Save')
    s.answer_prompt('n', shot='-while-asked', caption='Save')
    expect('their line', s.read('latin.txt'), b'caf\xe9\r\ntheirs\r\n')


def undo_starts_afresh(s):
    s.write('lines.txt', b'line1\r\nline2\r\n')
    s.write('other.txt', b'other\r\n')
    s.start()
    s.type('hello')
    open_file(s, 'lines.txt', drop_changes=True)
    s.key('ctrl+z')  # nothing to undo in the opened text: "hello" is gone with its edits
    save_opened(s, 'lines.txt')
    expect('opened file', s.read('lines.txt'), b'line1\r\nline2\r\n')
    s.type('!')
    s.key('ctrl+z')  # edits of the opened text still undo
    save_opened(s, 'lines.txt')
    expect('undone edit', s.read('lines.txt'), b'line1\r\nline2\r\n')

    s.key('ctrl+Home', 'shift+End', 'Delete')  # a deleted line, then another file
    open_file(s, 'other.txt', drop_changes=True)
    s.key('ctrl+z')
    save_opened(s, 'other.txt')
    expect('other file', s.read('other.txt'), b'other\r\n')

    s.type('kept secret')
    s.key('ctrl+shift+Left', 'Delete')
    s.key('ctrl+n')
    s.answer_prompt('n')
    s.wait_title(UNTITLED)
    s.key('ctrl+z')  # the text not saved stays gone, the deleted word too
    s.key('ctrl+s')
    s.choose('Save As', 'after')
    s.wait('the save', lambda: os.path.exists(s.path('after.txt')))
    expect('new text', s.read('after.txt'), b'')


def undo_keeps_to_its_text(s):
    """The toolkit keeps the last removal's text across a new text: typing at its place and undoing
    must not bring the line of one file into another, opened or new."""
    s.write('a.txt', b'SECRET first line of a\r\nrest of a\r\n')
    s.write('b.txt', b'text of b')
    s.start()
    open_file(s, 'a.txt')
    s.key('ctrl+Home', 'shift+End', 'Delete')
    open_file(s, 'b.txt', drop_changes=True)
    s.type('new ')
    s.key('ctrl+z')
    save_opened(s, 'b.txt')
    expect('b.txt', s.read('b.txt'), b'text of b')

    open_file(s, 'a.txt')
    s.key('ctrl+Home', 'shift+End', 'Delete')
    save_opened(s, 'a.txt')
    s.key('ctrl+n')
    s.wait_title(UNTITLED)
    s.type('new ')
    s.key('ctrl+z')
    s.key('ctrl+s')
    s.choose('Save As', 'fresh')
    s.wait('the save', lambda: os.path.exists(s.path('fresh.txt')))
    expect('new text', s.read('fresh.txt'), b'')
    # A text saved under another name starts afresh too.
    s.type('kept')
    s.key('BackSpace', 'BackSpace')
    menu_save_as(s)
    s.choose('Save As', 'other')
    s.wait_title(titled(s, 'other.txt'))
    s.type('!')
    s.key('ctrl+z')
    save_opened(s, 'other.txt')
    expect('other name', s.read('other.txt'), b'ke')


def file_made_again_while_asked(s):
    """A file deleted before the save and made again by another program while a question of the
    save is shown is another program's text: replaced only when the user says so."""
    s.write('latin.txt', b'caf\xe9\r\n')
    s.start()
    open_file(s, 'latin.txt')
    os.unlink(s.path('latin.txt'))
    s.key('ctrl+End')
    s.paste('\u0142')  # Windows Latin lacks it: asked whether to save as UTF-8
    s.key('ctrl+s')
    s.wait_window('^Save$')
    s.write('latin.txt', b'theirs\r\n')
    s.answer_prompt('y', caption='Save')
    s.answer_prompt('n', shot='-made-again', caption='Save')
    expect('their text', s.read('latin.txt'), b'theirs\r\n')
    s.key('ctrl+s')
    s.answer_prompt('y', caption='Save')
    s.answer_prompt('y', caption='Save')
    s.wait('the save', lambda: s.read('latin.txt') != b'theirs\r\n')
    expect('saved', s.read('latin.txt'), 'caf\u00e9\r\n\u0142'.encode())


def read_slowly(path, got):
    """Reads the pipe at 400 bytes every 0.6 seconds, through a pipe of one page (4096 bytes),
    whose page is free again only after more than 5 seconds."""
    fd = os.open(path, os.O_RDONLY | os.O_NONBLOCK)
    fcntl.fcntl(fd, 1031, 4096)  # F_SETPIPE_SZ
    started = False
    deadline = time.monotonic() + 60
    while time.monotonic() < deadline:
        try:
            chunk = os.read(fd, 400)
        except BlockingIOError:
            time.sleep(0.05)
            continue
        if not chunk:
            if started:
                break
            time.sleep(0.05)
            continue
        started = True
        got.append(chunk)
        time.sleep(0.6)
    os.close(fd)


def slow_pipe_reader(s):
    """A reader that takes the text slowly but steadily gets all of it."""
    text = (b'x' * 98 + b'\r\n') * 45  # more than the pipe's one page
    s.write('slow.txt', text)
    os.mkfifo(s.path('pipe.txt'))
    s.start()
    open_file(s, 'slow.txt')
    got = []
    reader = threading.Thread(target=read_slowly, args=(s.path('pipe.txt'), got))
    reader.start()
    menu_save_as(s)
    s.choose('Save As', 'pipe.txt')
    s.answer_prompt('y', caption='Save')  # pipe.txt is there: replace it
    reader.join(60)
    s.no_window('^Save$')
    expect('read from the pipe', b''.join(got), text)
    s.wait_title(titled(s, 'pipe.txt'))


def backslash_in_name(s):
    """A backslash is part of a file's name: the name holds ".txt" already."""
    type_and_save(s, 'draft', 'draft.txt\\v2')
    s.wait_title(titled(s, 'draft.txt\\v2'))
    expect('files', os.listdir(s.work), ['draft.txt\\v2'])
    expect('saved', s.read('draft.txt\\v2'), b'draft')


def set_id_bits(s):
    """A file written in place by a user who is not of its group loses its set-group-ID bit, which
    is said; the owner of a group keeps the set-ID bits of a file written in place."""
    if os.geteuid() != 0:
        print('needs root to give a file to a group its user is not of: nothing checked')
        return
    s.as_bound_user()
    lost = s.write('lost.txt', b'old\r\n')
    os.chown(lost, s.user[0], 0)  # of a group the user is not of
    os.chmod(lost, 0o2754)
    kept = s.write('kept.txt', b'old\r\n')
    s.give(kept)
    os.chmod(kept, 0o6754)
    os.link(kept, s.path('kept-too.txt'))  # two names: written in place
    s.start()
    open_file(s, 'lost.txt')
    s.key('ctrl+End')
    s.type('new')
    s.key('ctrl+s')
    s.dismiss('Save', shot='-lost')
    expect('saved', s.read('lost.txt'), b'old\r\nnew')
    expect('mode', stat.S_IMODE(os.stat(lost).st_mode), 0o754)
    s.key('ctrl+n')  # saved: no question
    s.wait_title(UNTITLED)
    open_file(s, 'kept.txt')
    s.key('ctrl+End')
    s.type('new')
    s.key('ctrl+s')
    s.wait('the save', lambda: s.read('kept.txt') == b'old\r\nnew')
    s.no_window('^Save$')
    expect('mode', stat.S_IMODE(os.stat(kept).st_mode), 0o6754)


def small_disk(s, folder):
    """Mounts a small file system of its own at the folder, seen only by this process and the
    programs it starts; False where none can be mounted."""
    import ctypes
    libc = ctypes.CDLL(None, use_errno=True)
    os.mkdir(folder)
    if libc.unshare(0x00020000) != 0:  # a mount namespace of its own
        return False
    for args in (['--make-rprivate', '/'], ['-t', 'tmpfs', '-o', 'size=256k', 'tmpfs', folder]):
        if subprocess.run(['mount'] + args, capture_output=True).returncode != 0:
            return False
    return True


def fill_disk(folder):
    fd = os.open(os.path.join(folder, 'filler'), os.O_WRONLY | os.O_CREAT, 0o644)
    try:
        while os.write(fd, b'f' * 4096) > 0:
            pass
    except OSError:
        pass
    finally:
        os.close(fd)


def full_disk_keeps_set_id_bits(s):
    """Another owner's set-ID file in a folder the user may not write is written in place: on a
    full disk the save fails with a message, and the file keeps its bytes and its mode."""
    disk = os.path.join(s.root, 'disk')
    if os.geteuid() != 0 or not small_disk(s, disk):
        print('needs root to mount a small file system: nothing checked')
        return
    try:
        s.as_bound_user()
        os.chmod(disk, 0o755)
        folder = os.path.join(disk, 'locked')
        os.mkdir(folder, 0o755)  # root's: no temporary file there
        name = os.path.join(folder, 'tool.txt')
        with open(name, 'wb') as f:
            f.write(b'old\r\n')
        os.chown(name, 0, s.user[1])  # another owner's, of the user's group
        os.chmod(name, 0o6775)
        os.symlink(name, s.path('tool.txt'))
        fill_disk(disk)
        s.start()
        open_file(s, 'tool.txt')
        s.key('ctrl+End')
        s.paste('p' * 6000)  # more than the page the old bytes have
        s.key('ctrl+s')
        s.dismiss('Save', shot='-message')
        expect('bytes', open(name, 'rb').read(), b'old\r\n')
        expect('mode', stat.S_IMODE(os.stat(name).st_mode), 0o6775)
        s.key('ctrl+n')  # the text is still unsaved
        s.answer_prompt('Escape')
    finally:
        if s.proc is not None and s.running():
            s.proc.kill()
            s.proc.wait()
        subprocess.run(['umount', disk], capture_output=True)


def vm_size(pid):
    with open('/proc/%d/status' % pid) as f:
        for line in f:
            if line.startswith('VmSize:'):
                return int(line.split()[1]) * 1024
    raise Failure('no size of tessaly')


# A line of tens of megabytes costs the toolkit seconds of work each time it is measured: waits
# for what follows such work allow for a busy machine.
SLOW = 300.0


def map_large_blocks_apart(s):
    """Has tessaly's allocator map every block of a megabyte or more apart and give it back
    whole when freed, as it does by itself only for blocks above 32 MB: the address space then
    follows what is held, and the memory scenarios can do with smaller texts."""
    s.env['GLIBC_TUNABLES'] = 'glibc.malloc.mmap_threshold=1048576'


def start_measured(s, apart=False):
    """Starts tessaly (with its large blocks mapped apart, when apart is set) and gives the size
    of its address space then; None for a program that a sanitizer maps (terabytes of shadow
    memory), which no limit suits."""
    if apart:
        map_large_blocks_apart(s)
    s.start()
    size = vm_size(s.proc.pid)
    if size > 1 << 40:
        print('a sanitizer maps %d bytes: no limit suits it, nothing checked' % size)
        return None
    return size


def limit_address_space(s, size):
    """Limits the address space of the running tessaly to size bytes (None: no limit), once it
    has done the work asked before: a limit set while it works would catch it between a check
    of its memory and the use of it. A limit is lifted at once."""
    if size is not None:
        s.settle()
    set_address_limit(s, size)


def set_address_limit(s, size):
    soft = resource.RLIM_INFINITY if size is None else size
    resource.prlimit(s.proc.pid, resource.RLIMIT_AS, (soft, resource.RLIM_INFINITY))


def limit_headroom(s, extra):
    """Limits the address space of the running tessaly to what it takes, once it has done the
    work asked before, and extra bytes."""
    s.settle()
    set_address_limit(s, vm_size(s.proc.pid) + extra)


def memory_runs_out(s):
    """Under a limit on its address space, the commands that the toolkit would take hundreds of
    megabytes for stop with a message, and the editor goes on with its text."""
    size = 300000000
    line = b'x' * 99 + b'\n'
    s.write('big.txt', line * (size // len(line)))
    s.write('small.txt', b'small\r\n')
    base = start_measured(s)
    if base is None:
        return

    def limit(extra):
        limit_address_space(s, None if extra is None else base + extra)

    open_file(s, 'small.txt')
    limit(size * 3 // 2)  # the text read, but not the toolkit's buffer beside it
    s.key('ctrl+o')
    s.choose('Open', 'big.txt')
    s.dismiss('Memory', shot='-open')
    expect('title', s.title(), titled(s, 'small.txt'))
    limit(size * 5 // 2)  # the text, but not two copies of it beside
    open_file(s, 'big.txt')
    s.key('ctrl+a')  # copied as the primary selection
    s.dismiss('Memory')
    s.key('ctrl+shift+End')  # selects it all, with no copy
    s.key('ctrl+c')
    s.dismiss('Memory')
    s.key('ctrl+x')
    s.dismiss('Memory')
    limit(size * 3 // 2)  # no copy of the buffer with a larger gap
    s.type('z')  # in the place of the whole text
    s.dismiss('Memory')
    s.key('ctrl+Home')
    s.offer_clipboard('UTF8_STRING', b'p' * 15000000)
    s.key('ctrl+v')
    s.wait_served()
    s.dismiss('Memory', shot='-paste')
    s.type('A')
    limit(None)
    s.key('ctrl+s')
    s.wait('the save', lambda: os.path.getsize(s.path('big.txt')) != size)
    expect('saved', s.read('big.txt'), b'A' + (b'x' * 99 + b'\r\n') * (size // len(line)))


def memory_for_a_long_line(s):
    """The toolkit copies a whole line to draw or measure it: on a line of tens of megabytes, a
    key whose line it has no memory to copy stops with a message, and the editor goes on."""
    size = 16000000
    line = b'abcdefghij' * (size // 10)
    s.write('line.txt', line)
    base = start_measured(s, apart=True)
    if base is None:
        return
    open_file(s, 'line.txt')
    limit_address_space(s, base + size * 3 // 2)  # the line, but no copy of it beside
    s.key('Right')
    # For the key, or for the drawing it would have asked.
    s.dismiss('Memory', shot='-message', timeout=SLOW)
    limit_address_space(s, None)
    s.type('Z')
    s.key('ctrl+s')
    s.wait('the save', lambda: os.path.getsize(s.path('line.txt')) != size, SLOW)
    expect('saved', s.read('line.txt'), b'Z' + line)


def long_line_opened_without_memory(s):
    """A file whose first line the toolkit has the memory to hold but not to measure beside it
    is not opened: a message says so, and the old text stays."""
    size = 40000000
    s.write('line.txt', b'abcdefghij' * (size // 10) + b'\nshort\n')
    if start_measured(s, apart=True) is None:
        return
    s.type('kept')
    # The text read and the toolkit's buffer, but not a copy of the line beside them.
    limit_headroom(s, size * 5 // 2)
    s.key('ctrl+o')
    s.answer_prompt('n')
    s.choose('Open', 'line.txt')
    s.dismiss('Memory', shot='-message', timeout=SLOW)
    expect('title', s.title(), UNTITLED)
    limit_address_space(s, None)
    s.key('ctrl+s')
    s.choose('Save As', 'kept')
    s.wait('the save', lambda: os.path.exists(s.path('kept.txt')))
    expect('saved', s.read('kept.txt'), b'kept')


def long_line_scrolled_to_without_memory(s):
    """Scrolled to, a line that the toolkit has no memory to measure is not shown: the key that
    would show it stops with a message, the cursor where it was."""
    size = 40000000
    short = b'short line\n' * 300
    s.write('lines.txt', short + b'x' * size)
    if start_measured(s, apart=True) is None:
        return
    open_file(s, 'lines.txt')
    s.type('word ')
    limit_headroom(s, 30000000)
    s.key('ctrl+End')
    s.dismiss('Memory', shot='-message', timeout=SLOW)
    s.type('more ')  # where the cursor was: the key moved nothing
    limit_address_space(s, None)
    s.key('ctrl+s')
    s.wait('the save', lambda: os.path.getsize(s.path('lines.txt')) != len(short) + size, SLOW)
    saved = s.read('lines.txt')
    expect('saved', saved[:34], b'word more short line\r\nshort line\r\n')
    expect('saved length', len(saved), len(short) + 300 + size + 10)


def long_line_laid_out_without_memory(s):
    """A window resized lays its lines out again, measuring each: without the memory for the
    copy of a long line shown, the layout is left out with a message, and the editor goes on."""
    size = 40000000
    s.write('line.txt', b'short\n' + b'x' * size)
    if start_measured(s, apart=True) is None:
        return
    open_file(s, 'line.txt')
    limit_headroom(s, 30000000)
    s.xdo('windowsize', s.main, 800, 600)
    s.dismiss('Memory', shot='-message', timeout=SLOW)
    limit_address_space(s, None)
    s.type('Z')
    s.key('ctrl+s')
    s.wait('the save', lambda: os.path.getsize(s.path('line.txt')) != 6 + size, SLOW)
    expect('saved', s.read('line.txt')[:8], b'Zshort\r\n')


def keys_after_a_refused_paste(s):
    """A paste refused for want of memory leaves the keyboard to the menus: Ctrl+S saves, Alt+F
    opens the File menu and Ctrl+Q ends the editor, though the memory left is too little for
    typing (the toolkit keeps the bytes offered for the paste)."""
    s.write('small.txt', b'small\r\n')
    if start_measured(s, apart=True) is None:
        return
    open_file(s, 'small.txt')
    s.type('more ')
    limit_headroom(s, 20000000)
    s.offer_clipboard('UTF8_STRING', b'p' * 15000000)
    s.key('ctrl+v')
    s.wait_served()
    s.dismiss('Memory', shot='-paste')
    s.key('ctrl+s')
    s.wait('the save', lambda: s.read('small.txt') == b'more small\r\n')
    s.no_window('^Memory$')
    menu_save_as(s)  # Alt+F opens the menu
    s.choose('Save As', 'copy')
    s.wait('the save', lambda: os.path.exists(s.path('copy.txt')))
    expect('saved', s.read('copy.txt'), b'more small\r\n')
    s.key('ctrl+q')
    expect('exit status', s.exit_status(), 0)


def typed_paths(s):
    elsewhere = os.path.join(s.root, 'elsewhere')
    os.mkdir(elsewhere)
    with open(os.path.join(elsewhere, 'in.txt'), 'wb') as f:
        f.write(b'from afar\r\n')
    s.start()
    # A full path typed into the emptied name field is taken as typed, in Open and in Save As.
    s.key('ctrl+o')
    s.choose('Open', os.path.join(elsewhere, 'in.txt'), clear=True)
    s.wait_title('MERVADON ' + os.path.join(elsewhere, 'in.txt'))
    menu_save_as(s)
    s.choose('Save As', os.path.join(elsewhere, 'out'), clear=True)
    s.wait_title('MERVADON ' + os.path.join(elsewhere, 'out.txt'))
    # A plain name is one of the folder the dialog shows, there now, typed either way.
    for name, clear in (('kept', False), ('typed', True)):
        menu_save_as(s)
        s.choose('Save As', name, clear=clear)
        s.wait_title('MERVADON ' + os.path.join(elsewhere, name + '.txt'))
    expect('files', sorted(os.listdir(elsewhere)),
           ['in.txt', 'kept.txt', 'out.txt', 'typed.txt'])
    expect('saved', open(os.path.join(elsewhere, 'typed.txt'), 'rb').read(), b'from afar\r\n')
    expect('work folder', os.listdir(s.work), [])


def save_as_existing(s):
    s.write('precious.txt', b'precious')
    type_and_save(s, 'draft', 'precious.txt')  # the exact name: asked first
    s.answer_prompt('n', shot='-replace', caption='Save')
    expect('kept', s.read('precious.txt'), b'precious')
    expect('title', s.title(), UNTITLED)
    s.key('ctrl+s')
    s.choose('Save As', 'precious.txt')
    s.answer_prompt('Escape', caption='Save')  # closing the question keeps it too
    expect('kept', s.read('precious.txt'), b'precious')
    s.key('ctrl+s')
    s.choose('Save As', 'precious.txt')
    s.answer_prompt('y', caption='Save')
    s.wait_title(titled(s, 'precious.txt'))
    expect('replaced', s.read('precious.txt'), b'draft')
    s.key('ctrl+End')
    s.type('!')
    menu_save_as(s)  # Save As onto itself: no question
    s.choose('Save As', 'precious.txt')
    s.wait('the save', lambda: s.read('precious.txt') == b'draft!')
    s.no_window('^Save$')


def typed_dollar_and_tilde(s):
    s.write('list.txt', b'list')
    s.write('b.txt', b'b')
    s.start()
    s.type('priced')
    # The dialog expands "$" and "~": the keys after them must not make a new name.
    for name in ('price$list.txt', 'a~b.txt', 'notes~.txt', '~draft.txt'):
        menu_save_as(s)
        s.choose('Save As', name)
        s.wait_title(titled(s, name))
        expect('saved as ' + name, s.read(name), b'priced')
    expect('files', sorted(os.listdir(s.work)),
           ['a~b.txt', 'b.txt', 'list.txt', 'notes~.txt', 'price$list.txt', '~draft.txt'])
    expect('others', (s.read('list.txt'), s.read('b.txt')), (b'list', b'b'))
    s.key('ctrl+n')
    s.wait_title(UNTITLED)
    s.key('ctrl+o')  # and Open finds the file by that name
    s.choose('Open', 'price$list.txt')
    s.wait_title(titled(s, 'price$list.txt'))


def long_line(s):
    """Lines wider than X's 16-bit numbers: 50,000 characters measured at once would get a
    wrong width and not be drawn at all; a million drawn at once would abort the editor."""
    first_line = (10, 30, 600, 15)  # the top of the text, below the menu bar
    s.start()
    for count in (5000, 100000):
        name = 'line%d.txt' % count
        line = b'abcdefghij' * count
        s.write(name, line)
        open_file(s, name)
        s.screenshot('-%d-opened' % count)
        s.wait('the line drawn at its start', lambda: s.ink(*first_line) > 100)
        s.key('ctrl+End')
        s.type('XY')
        s.screenshot('-%d-end' % count)
        s.wait('the line drawn at its end', lambda: s.ink(*first_line) > 100)
        s.key('ctrl+Home')
        s.type('<')
        s.key('ctrl+s')
        s.wait('the save', lambda: s.read(name) == b'<' + line + b'XY')
    if not s.running():
        raise Failure('the editor ended')


def long_line_cursor(s):
    """Up, Down, a click and a selection with the mouse on lines of a million characters: the
    character under the cursor is found by measuring ever longer beginnings of the line, which
    must not take hours."""
    first = b'0123456789' * 100000
    second = b'abcdefghij' * 100000
    s.write('lines.txt', first + b'\r\n' + second)
    s.start()
    open_file(s, 'lines.txt')
    s.key('End', 'Down')
    s.type('Q')  # at the end of the second line
    s.key('Up')
    s.type('R')  # at the end of the first
    s.key('ctrl+s')
    s.wait('the save', lambda: s.read('lines.txt') == first + b'R\r\n' + second + b'Q')
    # The first line is shown at its end: a click there puts the cursor where it points.
    s.xdo('mousemove', '--window', s.main, 320, 36)
    s.xdo('click', 1)
    s.type('M')
    s.key('ctrl+s')
    s.wait('the save', lambda: b'M' in s.read('lines.txt'))
    at = s.read('lines.txt').index(b'M')
    if not len(first) - 80 < at <= len(first):
        raise Failure('the click typed at %d, the line ends at %d' % (at, len(first)))
    # Selecting with the mouse held left of the text scrolls the line on a timer, each step
    # finding the character at the edge.
    s.xdo('mousedown', 1)
    s.xdo('mousemove', '--window', s.main, 2, 36)
    time.sleep(1)
    s.xdo('mouseup', 1)
    s.key('Left')  # to the start of the selection
    s.type('L')
    s.key('ctrl+s')
    s.wait('the save', lambda: b'L' in s.read('lines.txt'))
    if not s.read('lines.txt').index(b'L') < at:
        raise Failure('the selection did not grow to the left')


def pasted_text(s):
    s.start()
    s.paste('Gr\u00fc\u00dfe ')
    s.offer_clipboard('STRING', b'caf\xe9 ok')  # Latin-1, as a program without UTF-8 offers it
    s.key('ctrl+v')
    s.wait_served()
    s.offer_clipboard('UTF8_STRING', b' \xff\xfe\r\nnext\rlast \xc3')  # not UTF-8 after all
    s.key('ctrl+v')
    s.wait_served()
    s.offer_clipboard('UTF8_STRING', b'before\x00after')
    s.key('ctrl+v')
    s.wait_served()
    s.dismiss('Paste', shot='-message')
    s.key('ctrl+s')
    s.choose('Save As', 'pasted')
    s.wait_title(titled(s, 'pasted.txt'))
    expect('saved', s.read('pasted.txt'),
           'Gr\u00fc\u00dfe caf\u00e9 ok \u00ff\u00fe\r\nnext\r\nlast \u00c3'.encode())

    s.write('latin.txt', b'caf\xe9\r\n')  # a Windows Latin file stays one
    s.key('ctrl+o')
    s.choose('Open', 'latin.txt')
    s.wait_title(titled(s, 'latin.txt'))
    s.key('ctrl+End')
    s.offer_clipboard('STRING', b'na\xefve')
    s.key('ctrl+v')
    s.wait_served()
    s.key('ctrl+s')
    s.wait('the save', lambda: s.read('latin.txt') == b'caf\xe9\r\nna\xefve')
    s.no_window('^Save$')


def long_copy(s):
    """Other programs get the clipboard in one request of limited size (about 16 MB): a longer
    copy reaches only this editor, which says so; a short one says nothing."""
    s.write('long.txt', b'0123456789abcdef' * (17 << 16))  # 17 MiB on one line
    s.start()
    open_file(s, 'long.txt')
    s.key('ctrl+a', 'ctrl+c')
    s.dismiss('Copy', shot='-message')
    s.key('ctrl+a', 'ctrl+x')  # a cut copies too
    s.dismiss('Copy')
    s.key('ctrl+v')  # and pastes here
    s.key('ctrl+Home', 'shift+Right', 'shift+Right', 'ctrl+c')
    s.no_window('^Copy$')
    s.key('ctrl+s')
    s.wait('the save', lambda: os.path.getsize(s.path('long.txt')) == 17 << 20)
    expect('saved', s.read('long.txt'), b'0123456789abcdef' * (17 << 16))


def copy_at_the_limit(s):
    """Right at the X server's limit on a request (its fields take 28 bytes at that length): the
    message comes exactly when another program gets nothing of the copy."""
    s.start()
    limit = s.read_clipboard()[0]
    size = limit - 27  # a byte too long
    s.write('edge.txt', ((b'x' * 63 + b'\n') * (size // 64 + 1))[:size])
    open_file(s, 'edge.txt')
    s.key('ctrl+a', 'ctrl+c')
    expect('bytes got', s.read_clipboard()[1], None)
    s.dismiss('Copy')
    s.key('ctrl+End', 'BackSpace', 'ctrl+a', 'ctrl+c')
    expect('bytes got', s.read_clipboard()[1], size - 1)
    s.no_window('^Copy$')


def at_sign_names(s):
    """A "@" in a name, read as the start of a symbol, would cut the message there: a box for
    such a name is at least as wide as one for the same name with "_" in its place, and not much
    wider ("@" is the wider sign)."""
    tail = 'home' * 6
    names = ('me_' + tail, 'me@' + tail)
    for name in names:
        s.write(name + '.txt', b'')
        os.mkfifo(s.path(name + '.dat'))  # a pipe: cannot be opened
    s.start()
    widths = {}
    for name in names:
        s.key('ctrl+o')
        s.choose('Open', name + '.dat')
        box = s.wait_window('^Open$')
        widths['open', name[2]] = s.size(box)[0]
        s.dismiss('Open', shot='-open' if '@' in name else None)
        menu_save_as(s)
        s.choose('Save As', name)
        box = s.wait_window('^Save$')
        widths['replace', name[2]] = s.size(box)[0]
        s.answer_prompt('n', shot='-replace' if '@' in name else None, caption='Save')
    for box in ('open', 'replace'):
        wider = widths[box, '@'] - widths[box, '_']
        if not 0 <= wider < 20:
            raise Failure('the %s box for "@" is %d pixels wider than for "_"' % (box, wider))


def dash_name(s):
    type_and_save(s, '-x', '-draft')  # typed as a name, never read as an option
    s.wait_title(titled(s, '-draft.txt'))
    expect('saved', s.read('-draft.txt'), b'-x')


def about(s):
    s.start()
    s.key('alt+h', 'Down', 'Return')  # Help, About
    s.dismiss('About', shot='-box')
    expect('title', s.title(), UNTITLED)


SCENARIOS = [new_open_save, lf_file_saved_as_crlf, txt_rule, cancel_paths, save_prompts,
             frame_close, exit_paths, full_disk, failed_writes_keep_running, write_protected_file,
             read_only_folder, unreadable_file, build, windows_latin, changed_on_disk,
             undo_starts_afresh, undo_keeps_to_its_text, file_made_again_while_asked,
             slow_pipe_reader, backslash_in_name, set_id_bits, full_disk_keeps_set_id_bits,
             memory_runs_out, memory_for_a_long_line, long_line_opened_without_memory,
             long_line_scrolled_to_without_memory, long_line_laid_out_without_memory,
             keys_after_a_refused_paste, typed_paths, save_as_existing, typed_dollar_and_tilde,
             long_line, long_line_cursor, pasted_text, long_copy, copy_at_the_limit,
             at_sign_names, dash_name, about]


def main(argv):
    if argv[1:] == ['--list']:
        print(';'.join(f.__name__ for f in SCENARIOS))
        return 0
    name, tessaly, closer, shots = argv[1:5]
    scenario = {f.__name__: f for f in SCENARIOS}[name]
    session = Session(tessaly, closer, shots, name)
    try:
        scenario(session)
        session.screenshot()
        return 0
    except Failure as failure:
        session.screenshot('-failed')
        print('FAILED:', failure)
        return 1
    finally:
        session.close()


if __name__ == '__main__':
    sys.exit(main(sys.argv))
