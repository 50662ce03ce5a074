"""English word forms of a lemma: noun plurals, verb forms, comparison.

Irregular forms come from WordNet's exception lists; regular ones are built by rule. A rule that
has more than one plausible spelling (a doubled consonant, "-oes" or "-os") offers them all, and
the word lists decide which one English uses.
"""

VOWELS = 'aeiou'
SIBILANT_ENDINGS = ('s', 'x', 'z', 'ch', 'sh')

# Slots of a paradigm, also the grammatical readings of a surface form.
NOUN_SINGULAR, NOUN_PLURAL = 'n', 'n.pl'
NOUN_POSSESSIVE, NOUN_PLURAL_POSSESSIVE = 'n.poss', 'n.pl.poss'
VERB_BASE, VERB_THIRD, VERB_PAST, VERB_PARTICIPLE, VERB_ING = 'v', 'v.3', 'v.past', 'v.pp', 'v.ing'
ADJ_BASE, ADJ_MORE, ADJ_MOST = 'a', 'a.er', 'a.est'
ADV_BASE, ADV_MORE, ADV_MOST = 'r', 'r.er', 'r.est'


# Verbs whose forms no rule and no exception list sorts into slots.
SUPPLETIVE = {
    'be': {VERB_THIRD: ['is'], VERB_PAST: ['was'], VERB_PARTICIPLE: ['been'], VERB_ING: ['being']},
    'have': {VERB_THIRD: ['has'], VERB_PAST: ['had'], VERB_PARTICIPLE: ['had'],
             VERB_ING: ['having']},
}


def consonant_y(word):
    return len(word) >= 2 and word[-1] == 'y' and word[-2] not in VOWELS


def doubled(word):
    """The word with its last consonant doubled, when a short final vowel asks for it."""
    if len(word) < 3 or word[-1] in VOWELS + 'wxy' or word[-2] not in VOWELS:
        return None
    if word[-3] in VOWELS:
        return None
    return word + word[-1]


def one_syllable(word):
    groups, before = 0, False
    for c in word:
        vowel = c in VOWELS + 'y'
        groups += vowel and not before
        before = vowel
    return groups == 1


def with_ending(word, ending):
    """Spellings of word + ending: a short word of one syllable doubles its last consonant
    first (hop, hopped), a longer one without doubling first (visit, visited)."""
    plain = word + ending
    double = doubled(word)
    if double is None:
        return [plain]
    return [double + ending, plain] if one_syllable(word) else [plain, double + ending]


def s_forms(word, verb=False):
    """Candidate spellings of a plural or a third person (verbs in -o prefer "-oes")."""
    if consonant_y(word):
        return [word[:-1] + 'ies']
    if word.endswith(SIBILANT_ENDINGS):
        return [word + 'es']
    if word.endswith('o') and len(word) > 1 and word[-2] not in VOWELS:
        return [word + 'es', word + 's'] if verb else [word + 's', word + 'es']
    if word.endswith('man') and not verb:  # woman, fireman; the lists keep "humans"
        return [word[:-3] + 'men', word + 's']
    return [word + 's']


def ed_forms(word):
    if word.endswith('e'):
        return [word + 'd']
    if consonant_y(word):
        return [word[:-1] + 'ied']
    forms = with_ending(word, 'ed')
    if word.endswith('c'):
        forms.append(word + 'ked')
    return forms


def ing_forms(word):
    if word.endswith('ie'):
        return [word[:-2] + 'ying']
    if word.endswith('e') and not word.endswith(('ee', 'ye', 'oe')) and len(word) > 2:
        return [word[:-1] + 'ing', word + 'ing']
    forms = with_ending(word, 'ing')
    if word.endswith('c'):
        forms.append(word + 'king')
    return forms


def comparison_forms(word, ending):
    """"er" or "est" forms of an adjective or adverb."""
    if word.endswith('e'):
        return [word + ending[1:]]
    if consonant_y(word):
        return [word[:-1] + 'i' + ending]
    return with_ending(word, ending)


def first_attested(candidates, attested):
    for form in candidates:
        if attested(form):
            return form
    return None


def split_irregular_verb_forms(lemma, forms):
    """Sorts the irregular forms of a verb into slots: "ing" forms, third persons, and the past
    forms, of which those that look like participles ("gone", "taken", "sung") fill the
    participle slot when the verb has both kinds."""
    slots = {VERB_THIRD: [], VERB_PAST: [], VERB_PARTICIPLE: [], VERB_ING: []}
    past_like = []
    for form in forms:
        if form.endswith('ing') and not lemma.endswith('ing'):
            slots[VERB_ING].append(form)
        elif form in s_forms(lemma, verb=True) or (form.endswith('s') and form[:-1] == lemma):
            slots[VERB_THIRD].append(form)
        else:
            past_like.append(form)
    participles = [f for f in past_like if looks_like_participle(f, past_like)]
    pasts = [f for f in past_like if f not in participles]
    if not participles:  # made, found: one form for both
        participles = pasts
    slots[VERB_PAST] = pasts
    slots[VERB_PARTICIPLE] = participles
    return slots


def looks_like_participle(form, others):
    if form.endswith(('en', 'wn', 'ne', 'rn')) and not form.endswith('ed'):
        return True
    # sang/sung, began/begun: the form with 'u' where another has 'a'.
    for other in others:
        if len(other) == len(form) and other != form:
            diff = [i for i in range(len(form)) if form[i] != other[i]]
            if len(diff) == 1 and form[diff[0]] == 'u' and other[diff[0]] == 'a':
                return True
    return False


class Paradigms:
    """Forms of lemmas by part of speech. `attested(form)` tells whether English writes a
    regular form (the word lists know it); irregular forms are always taken."""

    def __init__(self, exceptions, attested, lemmas=frozenset()):
        self.attested = attested
        self.lemmas = lemmas  # words that are lemmas themselves: "owner" is no form of "own"
        # {lemma: [irregular forms]} per part of speech
        self.irregular = {p: {} for p in 'nvar'}
        for p, table in exceptions.items():
            for form, lemmas in table.items():
                for lemma in lemmas:
                    if form != lemma:
                        self.irregular[p].setdefault(lemma, []).append(form)

    def regular(self, candidates, irregular):
        """The regular form: the first spelling the word lists know, else the rule's first.
        Beside irregular forms only a known form that is no word of its own is taken
        ("brothers" beside "brethren", but not "seed" beside "saw")."""
        form = first_attested(candidates, self.attested)
        if irregular:
            if form is None or form in irregular or form in self.lemmas:
                return []
            return [form]
        return [form or candidates[0]]

    def noun(self, lemma):
        """Singular, plurals, and the possessives that end in "'s": "dog's", "children's".
        A noun in -s takes only a plural the lists know ("buses", not "physicses")."""
        irregular = self.irregular['n'].get(lemma, [])
        if lemma.endswith('s') and not irregular:
            plurals = [f for f in [first_attested(s_forms(lemma), self.attested)] if f]
        else:
            plurals = irregular + self.regular(s_forms(lemma), irregular)
        forms = {NOUN_SINGULAR: [lemma], NOUN_PLURAL: plurals}
        if self.attested(lemma):  # rarer nouns leave their possessives to the morphology
            forms[NOUN_POSSESSIVE] = [lemma + "'s"]
            forms[NOUN_PLURAL_POSSESSIVE] = [w + "'s" for w in plurals if not w.endswith('s')]
        return forms

    def verb(self, lemma):
        """The verb's forms: base, third person, past, participle, "ing" form."""
        if lemma in SUPPLETIVE:
            return dict(SUPPLETIVE[lemma], **{VERB_BASE: [lemma]})
        irregular = split_irregular_verb_forms(lemma, self.irregular['v'].get(lemma, []))
        rules = {VERB_THIRD: s_forms(lemma, verb=True), VERB_PAST: ed_forms(lemma),
                 VERB_PARTICIPLE: ed_forms(lemma), VERB_ING: ing_forms(lemma)}
        forms = {VERB_BASE: [lemma]}
        for slot, candidates in rules.items():
            forms[slot] = irregular[slot] + self.regular(candidates, irregular[slot])
        return forms

    def adjective(self, lemma):
        return self.compared(lemma, 'a', ADJ_BASE, ADJ_MORE, ADJ_MOST)

    def adverb(self, lemma):
        return self.compared(lemma, 'r', ADV_BASE, ADV_MORE, ADV_MOST)

    def compared(self, lemma, part, base, more, most):
        forms = {base: [lemma], more: [], most: []}
        irregular = self.irregular[part].get(lemma, [])
        for form in irregular:
            (forms[most] if form.endswith('st') else forms[more]).append(form)
        # Only short words compare with endings; longer ones take "more" and "most".
        if not irregular and len(lemma) <= 7 and ' ' not in lemma and '-' not in lemma:
            for slot, ending in ((more, 'er'), (most, 'est')):
                form = first_attested(comparison_forms(lemma, ending), self.attested)
                if form and form not in self.lemmas:
                    forms[slot].append(form)
        return forms

    def of(self, part, lemma):
        return {'n': self.noun, 'v': self.verb, 'a': self.adjective, 'r': self.adverb}[part](lemma)
