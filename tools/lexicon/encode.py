"""Entry lines as the finder and the generator read them.

A line is "form*Class translation". The generator builds the English form of a word from its
class, its features and its translation (plurals, verb endings, participles); a line gives the
translation that makes the generator write the form wanted:

  plural nouns        "dogs*n dog": class n marks the plural, the generator adds the ending;
                      where its rule would spell the plural otherwise, the plural follows as a
                      stored form: "knives*n knife3knives"
  possessives         "dog's*N dog", "children's*N children": the generator adds the "'s"
  everything else     the form itself: "walked*e walked", "went*h went", "walking*G walking"

The functions below model the generator's rules closely enough to tell when a form would not
survive them; such a form then takes a class whose rule leaves it alone.
"""

NOUN_SIBILANTS = ('x', 'o', 'zz', 'sh', 'ch', 'ss')


def generated_plural(base):
    """The plural the generator makes of a singular noun."""
    if len(base) >= 2 and base[-1] == 'y' and base[-2] not in 'aeo':
        return base[:-1] + 'ies'
    if base.endswith(NOUN_SIBILANTS):
        return base + 'es'
    return base + 's'


def participle_kept(text):
    """The participle rule keeps a form that ends like a participle; others take "ed"."""
    return text.endswith(('ed', 'one', 'd', 't', 'n'))


def entry(form, cls, text, base, plural_only, verbs):
    """The line of a surface form of class `cls` whose translation is `text` (a form) with the
    base `base`. `verbs` holds the verbs of the English dictionary: a past form with the
    translation of one of them would be looked up there and come back as its past. The
    translation of a noun or adjective in "'s" goes without it: the generator writes it back."""
    if cls in ('N', 'A') and form.endswith("'s") and text.endswith("'s"):
        return '%s*%s %s' % (form, cls, text[:-2])
    if cls == 'N' and plural_only and ' ' not in base:
        stored = '' if generated_plural(base) == text else '3' + text
        return '%s*n %s%s' % (form, base, stored)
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
    word lists write it so ("cafe*N cafe|^N caf\u00e9"). `accented` maps forms without the
    accent to forms with it."""
    head, _, rest = line.partition('*')
    cls, text = rest[:1], rest[2:]
    if head not in accented or rest[1:2] != ' ':
        return line
    def accent(word):
        return accented.get(word, word)

    if cls == 'n':  # a base, and perhaps a stored plural behind '3'
        text = '3'.join(accent(part) for part in text.split('3'))
    else:
        text = ' '.join(accent(word) for word in text.split(' '))
    return '%s|^%s %s' % (line, cls, text)
