// Cases of the first table that choose a preposition: by the word that governs it (the
// preposition follows the first word in the sentence queue) or by its object (the preposition is
// the first word). A preposition that already is the wanted one falls through to the row's codes.
#include "parser/rules1.h"

namespace sl::parser {
namespace {

// clang-format off
// Governing words, by the preposition they take.
constexpr const char* kTakeWith[] = {
    "alongside", "accordance", "accorded", "acquaint", "acquainted", "adorn", "adorned", "anoint",
    "anointed", "assail", "assailed", "burden", "burdened", "busy", "co-operate", "co-operated",
    "co-operation", "coincide", "coincided", "coincident", "coinciding", "collide", "collided",
    "colliding", "collision", "combine", "combined", "comply", "concur", "concurred",
    "concurrent", "concurring", "confrontation", "cope", "coped", "crowded", "decorate",
    "decorated", "disaffected", "discontent", "discontented", "encumber", "encumbered", "endow",
    "endowed", "familiarise", "familiarised", "familiarity", "flirt", "flirted", "flirting",
    "flooded", "furnish", "furnished", "gifted", "harmonising", "impatience", "impatient",
    "impregnate", "impregnated", "infect", "infected", "infested", "inflate", "inflated",
    "intermingle", "intermingled", "intoxicate", "intoxicated", "inundate", "inundated", "mingle",
    "mingled", "pave", "paved", "popular", "popularity", "preoccupation", "preoccupied", "rhyme",
    "rhymed", "stained", "swarm", "swarmed", "swarming", "tallied", "tally", "taunt", "taunted",
    "threaten", "threatened", "thrill", "thrilled", "tinged", "torment", "tormented", "trifle",
    "trifled", "trifling", "trouble", "troubled", "unacquainted", "variance", "intoxicate"
};
// Like kTakeWith, this list is matched with text_in against c.first by one *_after case only
// (at_after here). A word on two lists would be tested by both cases, each for its own
// preposition.
constexpr const char* kTakeAt[] = {
    "aimed", "alarmed", "amazed", "amazement", "guess", "guessed", "guessing", "halt", "halted",
    "halting", "hint", "hinted", "hinting", "hurl", "hurled", "jeer", "jeered", "jeering",
    "marvel", "mock", "mocked", "mocking", "nag", "nagged", "nibble", "nibbled", "nibbling",
    "nod", "nodded", "sneer", "sneered", "sneering", "sniff", "sniffed", "sniffing", "stare",
    "tug", "tugged", "vexed", "wink", "winked", "winking"
};
// Only by_after reads this list. A word here turns the following preposition into "by" unless it
// already is "by".
constexpr const char* kTakeBy[] = {
    "co-ordinated", "disconcerted", "embittered", "influenced", "multiplied", "orchestrated",
    "outraged", "undaunted"
};
constexpr const char* kTakeAbout[] = {
    "certain", "certainty", "doubtful", "hopeful", "nervous", "dream", "insistence", "dreamt",
    "dreamting", "insist", "insisted", "nervousness"
};
// Read by on_after, which counts both "on" and "upon" as already right. So "rely upon" keeps
// "upon", and "rely at" becomes "on".
constexpr const char* kTakeOn[] = {
    "advice", "bestow", "comment", "commented", "concentrate", "concentrated", "converge",
    "converged", "convergence", "depend", "depended", "depending", "depends", "dote", "elaborate",
    "emphasis", "encroach", "encroached", "encroaching", "fawned", "fawning", "focus", "focused",
    "focuses", "impinge", "impinged", "impinging", "muse", "mused", "obtrude", "obtruded",
    "obtruding", "obtrusion", "raid", "recline", "reclined", "relied", "rely", "relying", "shame",
    "stain", "subsist", "subsistence", "thrive", "thriving", "trample", "trampled", "vengeance",
    "verdict", "wager"
};
constexpr const char* kTakeFor[] = {
    "admiration", "appreciation", "compensation", "consideration", "contempt", "craving",
    "distaste", "eligibility", "eligible", "esteem", "famed", "famous", "fondness", "forgiveness",
    "gasp", "gasped", "gasping", "homesick", "liking", "mania", "mistaken", "notorious",
    "passion", "preparedness", "readiness", "remorse", "reputation", "cater", "flair",
    "compensate", "crave", "vouch", "vouched", "recompense", "recompensed", "regret", "regreted",
    "reprimand", "reprimanded", "desire", "esteemed", "reverence", "talented"
};
// from_after reads these words unconditionally. The verbs in kTakeFromInSense also depend on the
// object's sense bit.
constexpr const char* kTakeFrom[] = {
    "abstain", "abstained", "abstains", "alienation", "alight", "averted", "deduce", "deduced",
    "deduct", "deducted", "deduction", "departure", "derived", "descended", "descent", "desist",
    "detach", "detached", "deter", "deterred", "detract", "deviate", "deviated", "digress",
    "disconnect", "disconnected", "discourage", "discouraged", "disengage", "disengaged",
    "dismount", "dismounted", "dismounting", "dissent", "dissented", "dissenting", "dissociate",
    "dissociated", "dissociation", "dissuasion", "diverge", "diverged", "divergence", "estrange",
    "estranged", "evict", "evicted", "excerpt", "excerpted", "exclude", "excluded", "exclusion",
    "exempt", "exempted", "exemption", "extract", "extracted", "extricate", "extricated",
    "immunity", "infer", "inferred", "prevention", "reclaim", "reclaimed", "recuperate",
    "recuperated", "refrain", "refrained", "refraining", "relief", "relieve", "restrain",
    "stemmed", "stemming", "subtract", "subtracted"
};
// Taking "from" only when the object has the sense bit g1.25.
constexpr const char* kTakeFromInSense[] = {
    "recover", "recovered", "recovering", "suffer", "suffered", "recovers"
};
// Read by in_after, for which "in" and "into" both count as already right. Example: "immersed
// into" is left, and "immersed at" becomes "in".
constexpr const char* kTakeIn[] = {
    "adept", "believe", "believed", "believing", "cave", "caved", "confidence", "confident",
    "culminate", "culminated", "deficiency", "deficient", "degenerate", "degenerated", "dip",
    "dipped", "disbelieve", "disbelieved", "disinterest", "disinterested", "embodied", "embody",
    "engrossed", "enlist", "enlisted", "enlistment", "envelop", "enveloped", "error", "errors",
    "fail", "failing", "failed", "failure", "faith", "flaw", "glory", "immerse", "immersing",
    "immersed", "immersion", "implicate", "implicated", "incriminate", "incriminated", "indulge",
    "indulged", "indulging", "inherent", "innate", "install", "instill", "instilled", "interest",
    "interested", "persist", "persisted", "persistence", "persistent", "persisting", "proficient",
    "proficiency", "specialist", "transform", "unanimous", "usher", "ushered", "versed",
    "wanting", "initiate"
};
// Objects, by the preposition that goes with them.
constexpr const char* kInBefore[] = {
    "affirmative", "afternoon", "agony", "ambush", "breadth", "chorus", "comfort", "crisis",
    "detail", "detention", "dialect", "doubt", "earnest", "ecstasy", "embryo", "emergency",
    "essence", "existence", "flames", "flash", "friendship", "fright", "fury", "height", "hiding",
    "ink", "interim", "jest", "jiffy", "kitty", "lead", "luxury", "miniature", "failure",
    "minority", "moderation", "mood", "motion", "morning", "neighborhood", "nude", "offing",
    "orbit", "past", "pension", "perspective", "pieces", "position", "power", "practice",
    "preparation", "private", "process", "procession", "profile", "progress", "prose", "public",
    "rags", "raptures", "reality", "rear", "retreat", "reverse", "riddles", "ruins", "rush",
    "rut", "secret", "shade", "shadow", "shape", "shock", "shreds", "spirits", "steps", "stride",
    "substance", "tears", "tow", "trance", "transit", "transition", "triumph", "tropics",
    "uniform", "unison", "verse", "whisper", "width", "writing", "sense"
};
// The lists of objects are matched against c.last, the object, by the *_before cases, and it is
// c.first, the preposition, that is rewritten. Example: "on risk" with "risk" listed here becomes
// "at risk".
constexpr const char* kAtBefore[] = {
    "bay", "chequers", "costs", "discount", "convenience", "disposal", "gallop", "glance",
    "issue", "liberty", "loss", "pelt", "pinch", "premium", "price", "rate", "risk", "speed",
    "stake", "tilt", "twilight", "zenith"
};
// Read only by by_before. A preposition before one of these objects becomes "by" unless it already
// is "by".
constexpr const char* kByBefore[] = {
    "accident", "aeroplane", "chance", "coincidence", "courtesy", "definition", "proxy",
    "railway", "rote", "snatches", "stages"
};
constexpr const char* kForBefore[] = {
    "ages", "asking", "better", "change", "joy", "keeps", "sake"
};
// Read only by on_before, which compares c.first with "on" alone. Unlike on_after, it accepts no
// "upon" here, so "upon" before a listed object is rewritten to "on".
constexpr const char* kOnBefore[] = {
    "agenda", "approval", "bail", "bench", "brink", "canvas", "cheap", "credit", "deck",
    "defensive", "deposit", "diet", "dole", "duty", "holiday", "honeymoon", "horizon", "impulse",
    "increase", "decrease", "latch", "level", "lines", "move", "oath", "picnic", "probation",
    "prowl", "ration", "reflection", "scale", "screen", "shelf", "shore", "show", "spot", "spree",
    "strike", "tape", "tenderhooks", "top", "trek", "trial", "vacation", "verge", "wane", "watch",
    "wedding", "lease"
};
// Read only by to_before. The matching text is compared with c.last; c.penult is not looked at.
constexpr const char* kToBefore[] = {
    "accompaniment", "surprise", "attention", "degree", "disappointment", "distraction", "extent",
    "knowledge"
};
// clang-format on

using WordList = std::span<const char* const>;

// The preposition after the governing word takes `wanted` when the governing word is listed (or
// has the sense bit), unless it already is one of `already`.
RuleStep governed(const CaseWords& c, std::span<const char* const> already, bool governs,
                  const char* wanted) {
  // The already-right test comes first, so it holds even when the governing word is unlisted.
  // Example: "stare towards" keeps "towards" in at_after and ends in the row's codes.
  if (text_in(c.qnext, already)) return c.codes();
  // A null governs flag does nothing here. Only the translation of qnext changes; the governing
  // word keeps its own.
  if (governs) set_translation(c.qnext, wanted);
  // This is reached whether or not a translation was set. An unlisted governing word followed by
  // some other preposition still gives rebuilt() rather than the row's codes.
  return c.rebuilt();
}

// Each case checks c.first, the governing word, against its own list and may rewrite only qnext,
// the word after it. Example: for "acquainted of", qnext is "of", which is not "with", and
// "acquainted" is in kTakeWith, so "of" becomes "with". For "acquainted with" the case returns the
// row's codes and changes nothing.
RuleStep with_after(const CaseWords& c) {  // 124
  static constexpr const char* kAlready[] = {"with"};
  return governed(c, kAlready, text_in(c.first, kTakeWith), "with");
}
RuleStep at_after(const CaseWords& c) {  // 125
  static constexpr const char* kAlready[] = {"towards", "at"};
  return governed(c, kAlready, text_in(c.first, kTakeAt), "at");
}
RuleStep by_after(const CaseWords& c) {  // 126
  static constexpr const char* kAlready[] = {"by"};
  return governed(c, kAlready, text_in(c.first, kTakeBy), "by");
}
RuleStep about_after(const CaseWords& c) {  // 127
  static constexpr const char* kAlready[] = {"about"};
  return governed(c, kAlready, text_in(c.first, kTakeAbout), "about");
}
RuleStep on_after(const CaseWords& c) {  // 128
  static constexpr const char* kAlready[] = {"on", "upon"};
  return governed(c, kAlready, text_in(c.first, kTakeOn), "on");
}
RuleStep for_after(const CaseWords& c) {  // 129
  static constexpr const char* kAlready[] = {"for"};
  return governed(c, kAlready, text_in(c.first, kTakeFor), "for");
}
// The first test is plain list membership. The second needs two things: the object c.last must
// carry grammar bit 1.25, and the first word must be a kTakeFromInSense form. Example: "suffered"
// whose object lacks bit 1.25 leaves the preposition unchanged.
RuleStep from_after(const CaseWords& c) {  // 131
  static constexpr const char* kAlready[] = {"from"};
  const bool governs = text_in(c.first, kTakeFrom) ||
                       (has_egram(c.last, 1, 25) && text_in(c.first, kTakeFromInSense));
  return governed(c, kAlready, governs, "from");
}
// of_after and to_after use no word list. The governing word's own grammar bit decides, 1.17 for
// "of" and 1.19 for "to".
RuleStep of_after(const CaseWords& c) {  // 133
  static constexpr const char* kAlready[] = {"of"};
  return governed(c, kAlready, has_egram(c.first, 1, 17), "of");
}
RuleStep to_after(const CaseWords& c) {  // 134
  static constexpr const char* kAlready[] = {"to", "towards"};
  return governed(c, kAlready, has_egram(c.first, 1, 19), "to");
}
RuleStep in_after(const CaseWords& c) {  // 137
  static constexpr const char* kAlready[] = {"in", "into"};
  return governed(c, kAlready, text_in(c.first, kTakeIn), "in");
}

// The preposition after the object of the first word (qnext2), in four steps.
struct ObjectStep {
  // Forms of the preposition at qnext2 that need no change; any of these stops the step.
  WordList already;
  // Forms of c.first that ask for this step's preposition.
  WordList governing;
  // The translation written into qnext2 when the step fires.
  const char* wanted;
};

// Unlike governed(), this case never returns the row's codes: all four steps are tried and the
// result is always rebuilt(). The four governing lists share no word, so at most one step can set
// a translation.
RuleStep preposition_after_object(const CaseWords& c) {  // 132
  static constexpr const char* kOn[] = {"on", "upon"};
  static constexpr const char* kFor[] = {"for"};
  static constexpr const char* kWith[] = {"with"};
  static constexpr const char* kFrom[] = {"from"};
  static constexpr const char* kCongratulate[] = {"congratulate", "congratulated"};
  static constexpr const char* kForgive[] = {"forgive", "forgave", "forgiven"};
  static constexpr const char* kConfront[] = {"confront", "confronted", "trouble", "troubled"};
  static constexpr const char* kDissuade[] = {"dissuade", "prevent", "prevented", "dissuaded"};
  static constexpr ObjectStep kSteps[] = {
      {kOn, kCongratulate, "on"},
      {kFor, kForgive, "for"},
      {kWith, kConfront, "with"},
      {kFrom, kDissuade, "from"},
  };
  // Example: in "congratulate … for", the first step finds "for" outside {"on", "upon"} and
  // "congratulate" listed, so qnext2 becomes "on". The other steps find "congratulate" absent from
  // their governing lists.
  for (const ObjectStep& s : kSteps) {
    if (!text_in(c.qnext2, s.already) && text_in(c.first, s.governing)) {
      set_translation(c.qnext2, s.wanted);
    }
  }
  return c.rebuilt();
}

// The preposition (first) takes `wanted` before a listed object, unless it already is it.
RuleStep by_object(const CaseWords& c, const char* wanted, bool listed) {
  // Here the preposition is c.first itself, and the listed flag was computed from the object. A
  // preposition that already equals `wanted` returns the row's codes before the flag is consulted.
  if (text_is(c.first, wanted)) return c.codes();
  // Any other preposition is overwritten. Example: "on morning" with "morning" in kInBefore
  // becomes "in"; with an unlisted object it is left but still rebuilt.
  if (listed) set_translation(c.first, wanted);
  return c.rebuilt();
}

RuleStep in_before(const CaseWords& c) {  // 175
  return by_object(c, "in", text_in(c.last, kInBefore));
}
// The only *_before case without a word list. It tests grammar bit 1.18 on c.penult, not on
// c.last.
RuleStep in_before_sense(const CaseWords& c) {  // 183
  return by_object(c, "in", has_egram(c.penult, 1, 18));
}
RuleStep at_before(const CaseWords& c) {  // 184
  return by_object(c, "at", text_in(c.last, kAtBefore));
}
RuleStep by_before(const CaseWords& c) {  // 185
  return by_object(c, "by", text_in(c.last, kByBefore));
}
RuleStep for_before(const CaseWords& c) {  // 186
  return by_object(c, "for", text_in(c.last, kForBefore));
}
RuleStep on_before(const CaseWords& c) {  // 187
  return by_object(c, "on", text_in(c.last, kOnBefore));
}
RuleStep to_before(const CaseWords& c) {  // 188
  return by_object(c, "to", text_in(c.last, kToBefore));
}

// Each entry pairs a row number, the one noted beside its handler, with that handler. The table
// has static storage, so the CaseList returned below can refer to it for the whole run.
constexpr CaseEntry kCases[] = {
    {124, with_after},      {125, at_after},  {126, by_after},   {127, about_after},
    {128, on_after},        {129, for_after}, {131, from_after}, {132, preposition_after_object},
    {133, of_after},        {134, to_after},  {137, in_after},   {175, in_before},
    {183, in_before_sense}, {184, at_before}, {185, by_before},  {186, for_before},
    {187, on_before},       {188, to_before},
};

}  // namespace

// Returns kCases as a CaseList. Nothing is built at call time, so repeated calls give the same
// table.
CaseList rules1a_preposition_cases() { return kCases; }

}  // namespace sl::parser
