// Cases of the first table that choose a plainer verb (or noun) by the sense of its object: when
// the object's sense bits (grammar word 1) hold and the first word is a listed form, the first
// word's translation becomes the plainer word, in its base form (the English word forms inflect
// it). When the sense bits do not hold the case falls through to the row's codes.
#include "parser/rules1.h"

namespace sl::parser {
namespace {

using Forms = std::span<const char* const>;

// A sense that does not hold returns the row's codes before the forms are looked at. When it
// holds, the result is rebuilt() even if the first word is not a listed form. Example: "shadows"
// with an object carrying bit 1.10 becomes "follow", while "shade" with the same object is
// unchanged but still rebuilt.
RuleStep plainer(const CaseWords& c, bool sense, Forms forms, const char* plain) {
  if (!sense) return c.codes();
  if (text_in(c.first, forms)) set_translation(c.first, plain);
  return c.rebuilt();
}

// Only c.last, the object, is tested; the first word's own grammar never enters the choice.
bool sense(const CaseWords& c, int bit) { return has_egram(c.last, 1, bit); }
// Bits 2-3 (or 4-5) of the object's grammar word 1 read as the number 1.
bool sense_field(const CaseWords& c, int lo) { return egram_field(c.last, 1, lo, lo + 1) == 1; }

// Each list holds exactly the forms a case rewrites. A form not listed, such as "shadowing", is
// kept as it stands even when the sense holds.
constexpr const char* kShadow[] = {"shadow", "shadowed", "shadows"};
constexpr const char* kPan[] = {"pan", "panned", "pans"};
constexpr const char* kMug[] = {"mug", "mugged", "mugs"};
constexpr const char* kRaise[] = {"raise", "raised", "raises"};
constexpr const char* kBroil[] = {"broil", "broiled", "broils"};
constexpr const char* kCheck[] = {"check", "checked", "checks"};
constexpr const char* kConfine[] = {"confine", "confined"};
constexpr const char* kCrunch[] = {"crunch", "crunches"};
constexpr const char* kGobble[] = {"gobble"};
constexpr const char* kGobbled[] = {"gobbled"};
constexpr const char* kBloat[] = {"bloat", "bloated", "bloats"};
constexpr const char* kFerret[] = {"ferret", "ferreted", "ferrets"};
constexpr const char* kFlat[] = {"flat"};
constexpr const char* kDust[] = {"dust", "dusted", "dusts"};
constexpr const char* kGrow[] = {"grow", "grows"};
constexpr const char* kHail[] = {"hail", "hailed"};
constexpr const char* kHang[] = {"hang", "hanged"};
constexpr const char* kJug[] = {"jug", "jugged", "jugs"};
constexpr const char* kLap[] = {"lap", "lapped", "laps"};
constexpr const char* kMaster[] = {"master", "mastered", "masters"};
constexpr const char* kScald[] = {"scald", "scalded", "scalds"};
constexpr const char* kSeize[] = {"seize", "seized"};
constexpr const char* kStew[] = {"stew", "stewed", "stews"};

RuleStep shadow(const CaseWords& c) { return plainer(c, sense(c, 10), kShadow, "follow"); }
RuleStep pan(const CaseWords& c) { return plainer(c, sense(c, 10), kPan, "criticize"); }
RuleStep mug_person(const CaseWords& c) { return plainer(c, sense(c, 10), kMug, "pilfer"); }
// "mug" has three rows with three senses: bit 10 gives "pilfer", and bits 14 or 15 give "study".
// Each row tests only its own bit.
RuleStep mug_subject(const CaseWords& c) { return plainer(c, sense(c, 14), kMug, "study"); }
RuleStep mug_lesson(const CaseWords& c) { return plainer(c, sense(c, 15), kMug, "study"); }
RuleStep raise_animal(const CaseWords& c) { return plainer(c, sense(c, 24), kRaise, "breed"); }
RuleStep broil(const CaseWords& c) { return plainer(c, sense_field(c, 2), kBroil, "cook"); }
RuleStep check(const CaseWords& c) { return plainer(c, sense(c, 22), kCheck, "control"); }
RuleStep confine(const CaseWords& c) {
  // Either sense bit is enough. Example: an object with bit 13 alone still turns "confined" into
  // "imprison".
  return plainer(c, sense(c, 10) || sense(c, 13), kConfine, "imprison");
}

// "gobbled" in the past becomes "ate"; "gobble" keeps the present as "eat".
RuleStep crunch_or_gobble(const CaseWords& c) {
  // The sense is checked once for all three lists. Without it, none of "crunch", "gobble" or
  // "gobbled" changes.
  if (!sense_field(c, 2)) return c.codes();
  if (text_in(c.first, kCrunch) || text_in(c.first, kGobble)) set_translation(c.first, "eat");
  // "gobbled" is in kGobbled only, so at most one of the two lines can fire on a word. With a T
  // other than 1 it keeps its translation, yet the case still returns rebuilt().
  if (text_in(c.first, kGobbled) && c.first->T == 1) set_translation(c.first, "ate");
  return c.rebuilt();
}

RuleStep bloat(const CaseWords& c) { return plainer(c, sense_field(c, 2), kBloat, "preserve"); }
RuleStep ferret(const CaseWords& c) { return plainer(c, sense(c, 24), kFerret, "hunt"); }
RuleStep flat(const CaseWords& c) { return plainer(c, sense(c, 27), kFlat, "apartment"); }
RuleStep dust(const CaseWords& c) { return plainer(c, sense(c, 30), kDust, "clean"); }
RuleStep grow_animal(const CaseWords& c) { return plainer(c, sense(c, 24), kGrow, "breed"); }
// "grow" has two rows. Bit 24 gives "breed", and the field at bits 4-5 reading 1 gives "plant".
// The rows are independent, so each applies only when its own test holds.
RuleStep grow_plant(const CaseWords& c) { return plainer(c, sense_field(c, 4), kGrow, "plant"); }
RuleStep hail(const CaseWords& c) { return plainer(c, sense(c, 10), kHail, "greet"); }
RuleStep hang(const CaseWords& c) { return plainer(c, sense(c, 10), kHang, "kill"); }
RuleStep jug(const CaseWords& c) { return plainer(c, sense_field(c, 4), kJug, "boil"); }
RuleStep lap(const CaseWords& c) { return plainer(c, sense(c, 16), kLap, "drink"); }
RuleStep master(const CaseWords& c) { return plainer(c, sense(c, 15), kMaster, "learn"); }
RuleStep scald(const CaseWords& c) { return plainer(c, sense_field(c, 2), kScald, "cook"); }
RuleStep seize(const CaseWords& c) { return plainer(c, sense(c, 27), kSeize, "capture"); }
RuleStep stew(const CaseWords& c) { return plainer(c, sense_field(c, 4), kStew, "cook"); }

// Row numbers are noted beside no handler here; this table alone ties each row to its case.
constexpr CaseEntry kCases[] = {
    {138, shadow},      {139, pan},
    {143, mug_person},  {145, mug_subject},
    {146, mug_lesson},  {148, raise_animal},
    {149, broil},       {153, check},
    {155, confine},     {156, crunch_or_gobble},
    {157, bloat},       {158, ferret},
    {159, flat},        {160, dust},
    {161, grow_animal}, {162, grow_plant},
    {163, hail},        {164, hang},
    {165, jug},         {166, lap},
    {167, master},      {169, scald},
    {170, seize},       {171, stew},
};

}  // namespace

// Returns the static kCases table as a CaseList.
CaseList rules1a_verb_cases() { return kCases; }

}  // namespace sl::parser
