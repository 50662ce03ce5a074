#!/usr/bin/env python3
"""The lexicon generator on a small WordNet-shaped fixture: the lines it writes for each kind of
word, the replacements it makes and the ones it refuses, and that it writes the same bytes
twice."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
GENERATOR = os.path.join(HERE, '..', '..', 'tools', 'lexicon', 'lexicon.py')
CHECKER = os.path.join(HERE, '..', '..', 'tools', 'lexicon', 'check.py')
sys.path.insert(0, os.path.join(HERE, '..', '..', 'tools', 'lexicon'))

import encode  # noqa: E402

# Synsets by part of speech: offset -> (words, usage-domain flag). Offsets are arbitrary.
SYNSETS = {
    'n': {
        '01': ['dog'], '02': ['walk'], '03': ['house'], '04': ['child'], '05': ['right'],
        '06': ['doctor', 'physician'], '07': ['doc', 'doctor'], '08': ['cafe'],
        '09': ['error', 'mistake', 'fault'], '10': ['kid'], '11': ['Paris'],
        '12': ['blunder', 'boob'], '13': ['boob'], '14': ['car', 'automobile'],
        '15': ['ordeal', 'trial'], '16': ['trial'], '17': ['test', 'trial'],
        '18': ['ox'], '19': ['woman'], '60': ['deadline'], '61': ['date'],
        '73': ['section', 'part'],
    },
    'v': {
        '21': ['walk'], '22': ['purchase', 'buy'], '23': ['go', 'depart'], '24': ['house'],
        '25': ['go'], '26': ['pester', 'bug'], '27': ['bug'], '28': ['hop', 'bound'],
        '29': ['hop'], '30': ['bound'], '62': ['summon'], '63': ['summons'], '71': ['soil'],
    },
    'a': {
        '41': ['fast'], '42': ['big', 'large'], '43': ['right'], '44': ['large'],
        '45': ['slight', 'small'], '46': ['small'], '64': ['difficult'], '65': ['hard'],
        '66': ['entire'], '67': ['whole'], '68': ['vital'], '69': ['very'], '70': ['important'],
        '72': ['soiled', 'dirty'],
    },
    'r': {
        '51': ['fast'], '52': ['merely', 'simply', 'only'], '53': ['only'],
    },
}
SPECIAL = {'12'}  # "blunder, boob" is marked slang

# lemma -> [(offset, tag count)] in sense order, per part of speech.
INDEX = {
    'n': {
        'dog': [('01', 20)], 'walk': [('02', 30)], 'house': [('03', 90)],
        'child': [('04', 50)], 'right': [('05', 10)],
        'doctor': [('07', 40), ('06', 10)], 'physician': [('06', 8)], 'doc': [('07', 2)],
        'cafe': [('08', 3)], 'error': [('09', 20)], 'mistake': [('09', 60)],
        'fault': [('09', 30)], 'kid': [('10', 40)], 'paris': [('11', 9)],
        'blunder': [('12', 9)], 'boob': [('12', 5), ('13', 1)], 'car': [('14', 80)],
        'automobile': [('14', 9)], 'ordeal': [('15', 4), ('16', 3), ('17', 3)],
        'trial': [('17', 30), ('15', 2), ('16', 1)], 'test': [('17', 90)], 'ox': [('18', 5)],
        'woman': [('19', 70)], 'deadline': [('60', 5)], 'date': [('61', 40)],
        'section': [('73', 10)], 'part': [('73', 30)],
    },
    'v': {
        'walk': [('21', 30)], 'purchase': [('22', 10)], 'buy': [('22', 40)],
        'go': [('23', 300), ('25', 20)], 'depart': [('23', 12)], 'house': [('24', 5)],
        'pester': [('26', 6)], 'bug': [('27', 10), ('26', 3)],
        'hop': [('28', 6)], 'bound': [('28', 5), ('30', 1)], 'summon': [('62', 5)],
        'summons': [('63', 2)], 'soil': [('71', 1)],
    },
    'a': {
        'fast': [('41', 15)], 'big': [('42', 60)], 'large': [('42', 70), ('44', 5)],
        'right': [('43', 40)], 'slight': [('45', 8)], 'small': [('45', 90), ('46', 10)],
        'difficult': [('64', 20)], 'hard': [('65', 60)], 'entire': [('66', 9)],
        'whole': [('67', 30)], 'vital': [('68', 4)], 'very': [('69', 9)],
        'important': [('70', 50)], 'soiled': [('72', 20)], 'dirty': [('72', 30)],
    },
    'r': {
        'fast': [('51', 12)], 'merely': [('52', 10)], 'simply': [('52', 9)],
        'only': [('52', 60), ('53', 20)],
    },
}
EXCEPTIONS = {
    'noun': ['children child', 'oxen ox'],
    'verb': ['went go', 'gone go', 'bought buy'],
    'adj': ['bigger big', 'biggest big'],
    'adv': [],
}
# Word lists by tier: the smallest holds the common forms; "café" tells the accent.
WORD_LISTS = {
    'american-english-small': ['dogs', 'walks', 'walked', 'walking', 'houses', 'purchased',
                               'purchases', 'purchasing', 'buys', 'buying', 'goes', 'going',
                               'departed', 'departs', 'departing', 'rights', 'doctors', 'cafes',
                               'errors', 'mistakes', 'cars', 'trials', 'tests', 'housed', 'bugs',
                               'bugged', 'larger', 'largest', 'smaller', 'smallest', 'faster',
                               'fastest', 'dog', 'walk', 'house', 'child', 'right', 'doctor',
                               'car', 'error', 'woman', 'women', 'cafe', 'caf\u00e9',
                               'caf\u00e9s', 'deadline', 'deadlines', 'date', 'dates',
                               'summoned', 'summoning', 'summonsed', 'summonses', 'summonsing',
                               'harder', 'hardest', 'soiled', 'soils', 'soiling', 'section',
                               'sections'],
    'american-english': [], 'american-english-large': [], 'american-english-huge': [],
    'american-english-insane': [],
}
FAMILIAR = ['a', 'buy', 'bug', 'dog', 'doctor', 'go', 'kid', 'large', 'mistake', 'small',
            'only', 'boob', 'car', 'test', 'right', 'walk', 'house', 'fast', 'big', 'bound',
            'soil', 'dirty', 'part']
HAND = ['a*T a', 'automobile*N car', 'the*T the', 'deadline*N due date', 'difficult*A hard',
        'entire*A whole', 'summons*V calls', 'vital*A very important']
REVIEWED = 'n trial  reviewed: "test" is another sense here\n'
# Common words (of the smallest list) whose replacement was read in use: "error" is, "section"
# is not.
VERIFIED = 'n error             mistake             20: 18/2/0/0\n'
SENSE_KEY_PART = {'n': '1', 'v': '2', 'a': '3', 'r': '4'}
PART_NAME = {'n': 'noun', 'v': 'verb', 'a': 'adj', 'r': 'adv'}


def write_fixture(folder):
    wordnet = os.path.join(folder, 'wordnet')
    lists = os.path.join(folder, 'dict')
    os.makedirs(wordnet)
    os.makedirs(lists)
    counts = []
    for part, lemmas in INDEX.items():
        name = PART_NAME[part]
        with open(os.path.join(wordnet, 'index.' + name), 'w') as f:
            f.write('  1 license header line\n')
            for lemma, senses in sorted(lemmas.items()):
                offsets = ' '.join(o.rjust(8, '0') for o, _ in senses)
                f.write('%s %s %d 0 %d 0 %s  \n' % (lemma, part, len(senses), len(senses),
                                                    offsets))
                for number, (_, tags) in enumerate(senses, 1):
                    counts.append('%s%%%s:00:00:: %d %d' % (lemma, SENSE_KEY_PART[part], number,
                                                           tags))
        with open(os.path.join(wordnet, 'data.' + name), 'w') as f:
            for offset, words in SYNSETS[part].items():
                listed = ' '.join('%s 0' % w.replace(' ', '_') for w in words)
                pointers = '001 ;u 07109847 n 0000' if offset in SPECIAL else '000'
                f.write('%s 00 %s %02x %s %s | gloss  \n' % (offset.rjust(8, '0'), part,
                                                            len(words), listed, pointers))
        with open(os.path.join(wordnet, name + '.exc'), 'w') as f:
            f.write(''.join(line + '\n' for line in EXCEPTIONS[name]))
    with open(os.path.join(wordnet, 'cntlist.rev'), 'w') as f:
        f.write(''.join(line + '\n' for line in sorted(counts)))
    for name, words in WORD_LISTS.items():
        with open(os.path.join(lists, name), 'w', encoding='utf-8') as f:
            f.write(''.join(w + '\n' for w in words))
    familiar = os.path.join(folder, 'index.js')
    with open(familiar, 'w') as f:
        f.write('/**\n * List.\n */\nexport const daleChall = [\n%s\n]\n'
                % ',\n'.join("  '%s'" % w for w in FAMILIAR))
    hand = os.path.join(folder, 'hand.txt')
    with open(hand, 'w') as f:
        f.write(''.join(line + '\n' for line in HAND))
    reviewed = os.path.join(folder, 'reviewed.txt')
    with open(reviewed, 'w') as f:
        f.write(REVIEWED)
    verified = os.path.join(folder, 'verified.txt')
    with open(verified, 'w') as f:
        f.write(VERIFIED)
    return wordnet, lists, familiar, hand, reviewed, verified


def generate(folder, out):
    wordnet, lists, familiar, hand, reviewed, verified = write_fixture(folder) \
        if not os.path.exists(os.path.join(folder, 'wordnet')) else [
            os.path.join(folder, n) for n in ('wordnet', 'dict', 'index.js', 'hand.txt',
                                              'reviewed.txt', 'verified.txt')]
    os.makedirs(out, exist_ok=True)
    subprocess.run([sys.executable, GENERATOR, '--wordnet', wordnet, '--word-lists', lists,
                    '--familiar', familiar, '--hand', hand, '--reviewed', reviewed,
                    '--verified', verified, '--out', out], check=True)
    result = {}
    for name in ('lexicon.txt', 'baseen.txt', 'familiar.txt'):
        with open(os.path.join(out, name), 'rb') as f:
            result[name] = f.read()
    return result


class Generator(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp()
        cls.files = generate(cls.tmp, os.path.join(cls.tmp, 'out'))
        cls.lines = cls.files['lexicon.txt'].decode('cp850').splitlines()
        cls.by_head = {}
        for line in cls.lines:
            cls.by_head.setdefault(line.split('*', 1)[0], []).append(line)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.tmp)

    def line(self, head):
        lines = self.by_head.get(head, [])
        self.assertEqual(len(lines), 1, '%s: %s' % (head, lines))
        return lines[0]

    def test_class_codes(self):
        cases = [
            ('dog', 'dog*N dog'),                  # a noun
            ('dogs', 'dogs*n[P]dogs'),             # plural, marked so by its code
            ("dog's", "dog's*N dog's"),            # possessive
            ("children's", "children's*N children's"),
            ('walk', 'walk*Z walk'),               # noun and verb
            ('walks', 'walks*Z walks'),            # plural noun and third person
            ('walked', 'walked*h walked'),         # past form, also the participle
            ('walking', 'walking*G walking'),
            ('house', 'house*N house'),            # the verb's few tags leave it a noun
            ('housed', 'housed*h housed'),
            ('fast', 'fast*d fast'),               # adjective and adverb
            ('right', 'right*A right'),            # adjective and noun: the tags favour A
            ('rights', 'rights*n[P]rights'),       # "their rights" keeps its plural
            ('went', 'went*h went'),               # irregular past only
            ('gone', 'gone*E gone'),               # participle only
            ('children', 'children*n[P]children'),  # irregular plural
            ('oxen', 'oxen*n[P]oxen'),
            ('women', 'women*n[P]women'),          # -man takes -men where the lists say so
            ('bigger', 'bigger*A bigger'),         # comparison as written
        ]
        for head, expected in cases:
            with self.subTest(head=head):
                self.assertEqual(self.line(head), expected)

    def test_names_written_only_with_capitals_stay_unknown(self):
        self.assertNotIn('paris', self.by_head)

    def test_safe_replacement(self):
        # Unfamiliar, one dominant sense, shared by the familiar and more common "buy", whose
        # first sense it is; every form follows.
        for head, expected in [('purchase', 'purchase*V buy'),
                               ('purchases', 'purchases*V buys'),
                               ('purchased', 'purchased*h bought'),
                               ('purchasing', 'purchasing*G buying'),
                               ('error', 'error*N mistake'),
                               ('errors', 'errors*n[P]mistakes'),
                               ('slight', 'slight*A small')]:
            with self.subTest(head=head):
                self.assertEqual(self.line(head), expected)

    def test_refused_replacements(self):
        cases = [
            ('buy', 'buy*V buy'),                  # familiar already
            ('physician', 'physician*N physician'),  # the sense is not doctor's first
            ('pester', 'pester*V pester'),         # neither is bug's first sense
            ('ordeal', 'ordeal*N ordeal'),         # no dominant sense
            ('blunder', 'blunder*N blunder'),      # the sense is marked slang
            ('hop', 'hop*V hop'),                  # the replacement is rarer than the word
            ('simply', 'simply*D simply'),         # -ly adverb, "only" is none
            ('trial', 'trial*N trial'),            # refused after review
            ('section', 'section*N section'),      # a common word not read in use
            ('sections', 'sections*n[P]sections'),
            ('depart', 'depart*V go'),             # base form: go
            ('departed', 'departed*h departed'),   # went and gone differ
            ('soiled', 'soiled*A soiled'),         # a familiar form of "soil", though "dirty"
        ]
        for head, expected in cases:
            with self.subTest(head=head):
                self.assertEqual(self.line(head), expected)

    def test_hand_written_entries_win(self):
        self.assertNotIn('automobile', self.by_head)
        # Their forms follow the hand-written translation.
        self.assertEqual(self.line('automobiles'), 'automobiles*n[P]cars')

    def test_forms_of_a_hand_written_phrase(self):
        # A noun phrase takes its possessive at the end.
        self.assertEqual(self.line("deadline's"), "deadline's*N due date's")
        self.assertEqual(self.line('deadlines'), 'deadlines*n[P]due dates')
        # "summons*V calls" is a form of "summon"; the lemma "summons" does not become "calls".
        self.assertEqual(self.line('summonsed'), 'summonsed*h summonsed')

    def test_comparison_of_a_replacement(self):
        cases = [
            ('more difficult', 'more difficult*A harder'),   # the replacement takes endings
            ('most difficult', 'most difficult*A hardest'),
            ('more entire', 'more entire*A more entire'),    # "whole" compares in no way
            ('more vital', 'more vital*A more vital'),        # several words
            ('more slight', 'more slight*A smaller'),         # whatever the source's own forms
        ]
        for head, expected in cases:
            with self.subTest(head=head):
                self.assertEqual(self.line(head), expected)

    def test_accented_reading(self):
        self.assertEqual(self.line('cafe'), 'cafe*N cafe|^N caf\u00e9')
        self.assertEqual(self.line('cafes'), 'cafes*n[P]cafes|^n[P]caf\u00e9s')
        self.assertIn(b'|^N caf\x82', self.files['lexicon.txt'])  # code page 850

    def test_english_forms(self):
        forms = self.files['baseen.txt'].decode('ascii').splitlines()
        self.assertIn('go*V[i]went2gone3goes4going', forms)
        self.assertIn('buy*V[i]bought2bought3buys4buying', forms)
        self.assertIn('walk*V[i]walked2walked3walks4walking', forms)
        self.assertIn('hop*V[i]hopped2hopped3hops4hopping', forms)  # one syllable doubles
        self.assertIn('child*Nchild3children', forms)
        self.assertIn('big*Abigger2biggest', forms)

    def test_familiar_words_with_their_forms(self):
        familiar = set(self.files['familiar.txt'].decode('ascii').split())
        for word in ['dog', 'dogs', 'buys', 'bought', 'bigger', 'mistakes', 'kid', 'a']:
            self.assertIn(word, familiar)
        self.assertNotIn('purchase', familiar)

    def test_check_refuses_a_hand_line_that_hides_a_class(self):
        # "walk" and "house" are nouns and verbs; a line of one class hides the other unless a
        # reason is named for it.
        data = os.path.join(self.tmp, 'checked')
        os.makedirs(data, exist_ok=True)
        for name in ('lexicon.txt', 'familiar.txt'):
            shutil.copy(os.path.join(self.tmp, 'out', name), data)
        classes = os.path.join(self.tmp, 'classes.txt')
        cases = [
            ('walk*V walk', '', 'walk*V: hides the noun'),
            ('walks*V walks', '', 'walks*V: hides the noun'),
            ('house*N house', '', 'house*N: hides the verb'),
            ('walk*Z walk', '', None),
            ('walk*V walk', 'walk  n  a reason\n', None),
            ('dog*N dog', '', None),
        ]
        for line, reasons, failure in cases:
            with self.subTest(line=line, reasons=reasons):
                with open(os.path.join(data, 'basedeen.txt'), 'w') as f:
                    f.write(line + '\n')
                with open(classes, 'w') as f:
                    f.write(reasons)
                run = subprocess.run(
                    [sys.executable, CHECKER, '--wordnet', os.path.join(self.tmp, 'wordnet'),
                     '--word-lists', os.path.join(self.tmp, 'dict'), '--data', data,
                     '--verified', os.path.join(self.tmp, 'verified.txt'),
                     '--classes', classes], capture_output=True, text=True)
                # The fixture's own lines fail other checks ("due" is in no list).
                if failure is None:
                    self.assertNotIn('hides', run.stdout)
                else:
                    self.assertEqual(run.returncode, 1)
                    self.assertIn(failure, run.stdout)

    def test_same_sources_give_the_same_bytes(self):
        again = generate(self.tmp, os.path.join(self.tmp, 'again'))
        self.assertEqual(again, self.files)


class Encoding(unittest.TestCase):
    """Lines whose form the generator's rules would change take another class; every
    translation is the form to write, so that it stands without the word forms too."""

    def test_forms_the_rules_would_change_take_another_class(self):
        verbs = {'walk', 'found'}
        self.assertEqual(encode.entry('sung', 'E', 'sung', False, verbs), 'sung*V sung')
        self.assertEqual(encode.entry('found', 'h', 'found', False, verbs), 'found*V found')

    def test_plurals_and_possessives_are_written_whole(self):
        verbs = set()
        self.assertEqual(encode.entry('photos', 'N', 'photos', True, verbs),
                         'photos*n[P]photos')
        self.assertEqual(encode.entry("men's", 'N', "men's", False, verbs), "men's*N men's")


if __name__ == '__main__':
    unittest.main()
