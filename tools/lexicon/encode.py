"""Entry lines as the finder and the generator read them.

A line is "form*Class translation", and its translation is always the form to write: the
translator writes it as it stands when the word forms are switched off (-G-). With them on, the
generator builds the English form of a word from its class, its features and its translation
(plurals, verb endings, participles); a line is written so that it leaves the form as it is:

  plural nouns        "dogs*n[P]dogs", "knives*n[P]knives": class n and the plural code P
                      in brackets; the code tells the generator that the noun is plural already
  singular in "s"     "metropolis*N[S]city": the singular code S, or the parser would take the
                      source's "s" for a plural and write "cities"
  possessives         "dog's*N dog's": the generator writes no second "'s"
  everything else     the form itself: "walked*h walked", "went*h went", "walking*G walking"

The functions below model the generator's rules closely enough to tell when a form would not
survive them; such a form then takes a class whose rule leaves it alone.
"""
import re

LINE = re.compile(r"^([^*]+)\*(\S)(?:\[[^\]]*\])? ?(.*)$")
# A class letter and its grammar code in front of each word of a word-by-word translation.
SEGMENT_CLASS = re.compile(r"[A-Z#](?:\[[^\]]*\])?")


def parse(line):
    """(head, class letter, translation) of an entry line, its reading before "|^"; a line
    translated word by word gives the words of its segments ("cease to*WV[]ceaseP[]to": "cease
    to"). None for a line that is no entry."""
    m = LINE.match(line.split('|^')[0])
    if not m:
        return None
    text = m.group(3)
    if m.group(2) == 'W':
        text = ' '.join(SEGMENT_CLASS.sub(' ', text).replace('~', ' ~ ').split())
    return m.group(1), m.group(2), text


def participle_kept(text):
    """The participle rule keeps a form that ends like a participle; others take "ed"."""
    return text.endswith(('ed', 'one', 'd', 't', 'n'))


def entry(form, cls, text, plural_only, verbs):
    """The line of a surface form of class `cls` whose translation is `text` (a form);
    `plural_only` tells that every noun reading of the form is a plural. `verbs` holds the
    verbs of the English dictionary: a past form with the translation of one of them would be
    looked up there and come back as its past."""
    if cls == 'N' and plural_only:
        return '%s*n[P]%s' % (form, text)
    if cls == 'N' and form.endswith('s') and not text.endswith('s'):
        return '%s*N[S]%s' % (form, text)
    if cls in 'eE' and not participle_kept(text):
        cls = 'V'
    if cls == 'h' and text.partition(' ')[0] in verbs:
        cls = 'V'
    if cls == 'V' and text.endswith('a'):  # the verb rule drops a final a
        cls = 'Z'
    return '%s*%s %s' % (form, cls, text)


def with_accent(line, accented):
    """The line with a second reading after "|^", which the finder takes when the word it looks
    up was written with an e acute: the translation is written with the accent wherever the
    word lists write it so ("cafe*N cafe|^N caf\u00e9", "cafes*n[P]cafes|^n[P]caf\u00e9s").
    `accented` maps forms without the accent to forms with it."""
    head, _, rest = line.partition('*')
    code, blank, text = rest.partition(' ') if rest[1:2] == ' ' else rest.partition(']')
    if head not in accented or not blank:
        return line
    text = ' '.join(accented.get(word, word) for word in text.split(' '))
    return '%s|^%s%s%s' % (line, code, blank, text)
