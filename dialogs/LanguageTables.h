/*
 * Holds the dialogs' translated captions as compile-time constants. A look's ApplyLabels picks a
 * row by its TLanguages value and hands it to SetCaptions with pairs of entry index and control.
 * Position is the only link on both sides: rows have to follow the order of TLanguages, and
 * entries the indices written in the look's code. The asserts at the end check lengths only, so a
 * swapped row or entry still builds and shows up as a wrong caption on screen.
 */
#pragma once
// The captions of the spelling dialogs in each label language (characters of code page 1252, in
// octal): one row per language, one entry per caption a look sets. Every entry fits the length
// the old tables gave it; where a translation would not fit its control it takes the short form
// a localised program would use.

#include "dialogs/SpellDialogTypes.h"

#include <algorithm>
#include <array>
#include <string_view>

// The captions of one look in one language, Count being the number of captions. The entries are
// views that own no text; they may be kept and passed on freely here because string literals live
// as long as the program. An initializer with too many entries does not compile, while one with
// too few leaves empty views at the end.
template <size_t Count> using TLabelRow = std::array<std::string_view, Count>;
// One row per language, so MSLabels[lgDutch][3] is row 8, entry 3, "&Suggesties:". LanguageCount
// follows the last enumerator: a language added to TLanguages lengthens each table by a row, which
// stays empty until its captions are written. Moving an entry means moving it in all ten rows and
// changing the index in the look that reads it. In the doubled braces the outer pair belongs to
// std::array and the inner pair to the array it wraps.
template <size_t Count> using TLabelTable = std::array<TLabelRow<Count>, LanguageCount>;

// The form caption of a look in a language other than English.
inline constexpr std::array<std::string_view, LanguageCount> CaptionTexts = {
    "Spell Checker",                    // en
    "Spell Checker",                    // en-GB
    "Rechtschreibpr\374fung",           // de
    "V\351rificateur orthographique",   // fr
    "Corrector ortogr\341fico",         // es
    "Controllo ortografico",            // it
    "Verificador ortogr\341fico",       // pt-BR
    "Verifica\347\343o ortogr\341fica", // pt-PT
    "Spellingcontrole",                 // nl
    "Stavningskontroll",                // sv
};

// The WordPro look.
inline constexpr TLabelTable<9> W96Labels = {
    {/* en */ {{"Spell Check", "Word Found:", "Word in Question:", "&Replace", "Replace All",
                "&Add", "Skip &Once", "Skip &Always", "&Done"}},
     /* en-GB */
     {{"Spell Check", "Word Found:", "Word in Question:", "&Replace", "Replace All", "&Add",
       "Skip &Once", "Skip A&lways", "&Done"}},
     /* de */
     {{"Pr\374fung", "Gefunden:", "Fragliches Wort:", "\304&ndern", "Alle \344ndern",
       "&Hinzuf\374gen", "&Ignorieren", "Alle i&gnor.", "&Fertig"}},
     /* fr */
     {{"Orthographe", "Mot connu:", "Mot inconnu:", "&Remplacer", "Rempl. tout", "A&jouter",
       "&Ignorer", "Ign. &tout", "Ter&min\351"}},
     /* es */
     {{"Ortograf\355a", "Hallada:", "Palabra dudosa:", "&Reemplazar", "Reemp. todo", "A\361a&dir",
       "&Omitir", "Omitir &todo", "&Cerrar"}},
     /* it */
     {{"Ortografia", "Trovata:", "Parola dubbia:", "&Sostituisci", "Sost. tutto", "A&ggiungi",
       "&Ignora", "Ign. &tutto", "&Fine"}},
     /* pt-BR */
     {{"Ortografia", "Encontrada:", "Palavra duvidosa:", "&Trocar", "Trocar tudo", "&Adicionar",
       "&Ignorar", "Ign. tu&do", "&Concluir"}},
     /* pt-PT */
     {{"Ortografia", "Encontrada:", "Palavra duvidosa:", "&Substituir", "Subst. tudo", "&Adicionar",
       "&Ignorar", "Ign. &tudo", "&Conclu\355do"}},
     /* nl */
     {{"Spelling", "Gevonden:", "Onbekend woord:", "&Vervangen", "Alles verv.", "&Toevoegen",
       "&Negeren", "&Alles neg.", "&Klaar"}},
     /* sv */
     {{"Stavning", "Hittat:", "Ok\344nt ord:", "&Ers\344tt", "Ers\344tt alla", "&L\344gg till",
       "&Ignorera", "Ign. &alla", "&Klar"}}}};

// The Word look (entry 1 is not used by any control).
inline constexpr TLabelTable<15> MSLabels = {
    {/* en */ {{"In Dictionary:", "Not in Dictionary:", "Change &To:", "Suggestio&ns:", "&Change",
                "C&hange All", "&Add", "&Ignore", "I&gnore All", "&Suggest", "Cancel",
                "AutoCorrect", "&Options", "&Undo Last", "Help"}},
     /* en-GB */
     {{"In Dictionary:", "Not in Dictionary:", "Change &To:", "Suggestio&ns:", "&Change",
       "C&hange All", "&Add", "&Ignore", "I&gnore All", "&Suggest", "Cancel", "AutoCorrect",
       "&Options", "&Undo Last", "Help"}},
     /* de */
     {{"Im W\366rterbuch:", "Nicht im W\366rterbuch:", "\304n&dern in:", "&Vorschl\344ge:",
       "\304&ndern", "&Alle \344ndern", "&Hinzuf\374gen", "&Ignorieren", "Alle i&gnor.",
       "Vor&schlagen", "Abbrechen", "AutoKorrekt.", "&Optionen", "&R\374ckg\344ngig", "Hilfe"}},
     /* fr */
     {{"Mot connu:", "Absent du dict.:", "Rem&placer:", "Suggestio&ns:", "&Remplacer",
       "Rempl. &tout", "A&jouter", "&Ignorer", "Ign. to&ut", "&Sugg\351rer", "Annuler",
       "Corr. auto", "&Options", "&D\351faire", "Aide"}},
     /* es */
     {{"Conocida:", "No en diccionario:", "Ca&mbiar a:", "Su&gerencias:", "&Cambiar", "Camb. &todo",
       "A\361a&dir", "&Omitir", "Om&itir todo", "&Sugerir", "Cancelar", "Autocorregir", "O&pciones",
       "Des&hacer", "Ayuda"}},
     /* it */
     {{"Conosciuta:", "Non nel dizionario:", "Cam&bia in:", "Suggeri&menti", "&Cambia",
       "Camb. t&utto", "A&ggiungi", "&Ignora", "Ign. &tutto", "&Suggerisci", "Annulla",
       "Correz. auto", "&Opzioni", "Ann. u&ltima", "Guida"}},
     /* pt-BR */
     {{"No dicion\341rio:", "Fora do dicion\341rio:", "Trocar &por:", "Su&gest\365es:", "&Trocar",
       "Trocar t&udo", "&Adicionar", "&Ignorar", "Ign. to&do", "&Sugerir", "Cancelar",
       "AutoCorre\347\343o", "&Op\347\365es", "Desfa&zer", "Ajuda"}},
     /* pt-PT */
     {{"No dicion\341rio:", "Fora do dicion\341rio:", "Subst. &por:", "Su&gest\365es:",
       "&Substituir", "Subst. t&udo", "&Adicionar", "&Ignorar", "Ign. to&do", "Suge&rir",
       "Cancelar", "Corr. autom.", "&Op\347\365es", "A&nular", "Ajuda"}},
     /* nl */
     {{"Bekend woord:", "Niet in woordenboek:", "Wijzig &in:", "&Suggesties:", "&Wijzigen",
       "A&lles wijz.", "&Toevoegen", "&Negeren", "Alles ne&g.", "S&uggereren", "Annuleren",
       "AutoCorr.", "&Opties", "Onge&daan", "Help"}},
     /* sv */
     {{"I ordlistan:", "Ej i ordlistan:", "\304ndra &till:", "&F\366rslag:", "\304n&dra",
       "\304ndra &alla", "&L\344gg till", "&Ignorera", "Ig&n. alla", "F\366re&sl\345", "Avbryt",
       "Autokorr.", "Alte&rnativ", "\305n&gra", "Hj\344lp"}}}};

// The WordPerfect look (entry 1 is not used by any control).
inline constexpr TLabelTable<10> WPLabels = {
    {/* en */ {{"Found", "Not Found", "Replace &With", "Sugg&estions", "&Replace", "&Add",
                "Skip &Once", "Skip &Always", "&Suggest", "Close"}},
     /* en-GB */
     {{"Found", "Not Found", "Replace &With", "Sugg&estions", "&Replace", "&Add", "Skip &Once",
       "Skip A&lways", "&Suggest", "Close"}},
     /* de */
     {{"Bekannt", "Unbekannt", "\304nde&rn in", "&Vorschl\344ge", "\304&ndern", "&Hinzuf\374gen",
       "&Ignorieren", "Alle i&gnor.", "Vor&schlagen", "Schlie\337en"}},
     /* fr */
     {{"Trouv\351", "Absent", "Rempl. &par", "Su&ggestions", "&Remplacer", "A&jouter", "&Ignorer",
       "Ign. &tout", "&Sugg\351rer", "Fermer"}},
     /* es */
     {{"Hallada", "No hallada", "Cambiar &por", "Su&gerencias", "&Cambiar", "A\361a&dir", "&Omitir",
       "Omitir &todo", "&Sugerir", "Cerrar"}},
     /* it */
     {{"Trovata", "Non trovata", "Cam&bia in", "Sugg&erim.", "&Sostituisci", "A&ggiungi", "&Ignora",
       "Ign. &tutto", "S&uggerisci", "Chiudi"}},
     /* pt-BR */
     {{"Achada", "N\343o achada", "Trocar &por", "Su&gest\365es", "&Trocar", "&Adicionar",
       "&Ignorar", "Ign. to&do", "&Sugerir", "Fechar"}},
     /* pt-PT */
     {{"Existe", "N\343o existe", "Subst. &por", "Su&gest\365es", "&Substituir", "&Adicionar",
       "&Ignorar", "Ign. &tudo", "Suge&rir", "Fechar"}},
     /* nl */
     {{"Bekend", "Onbekend", "Wijzig &in", "&Suggesties", "&Wijzigen", "&Toevoegen", "&Negeren",
       "&Alles neg.", "S&uggereren", "Sluiten"}},
     /* sv */
     {{"Hittat", "Ej hittat", "Ers\344tt &med", "&F\366rslag", "&Ers\344tt", "&L\344gg till",
       "&Ignorera", "Ign. &alla", "F\366re&sl\345", "St\344ng"}}}};

namespace languagetables {
// Tells at compile time whether each entry has at most `most` characters. Both sizes are deduced
// from the argument, so one function serves tables of different widths. Count is the number of
// rows here, not of captions as in the aliases above: W96Labels gives Count 10 and Row 9. The size
// is in bytes, which equals characters in a single-byte code page, and it includes the ampersand:
// "Skip &Always" counts as 12 though 11 characters show.
template <size_t Count, size_t Row>
constexpr bool Fits(const std::array<std::array<std::string_view, Row>, Count>& table,
                    size_t most) {
    // The comparison is strict, so an entry exactly as long as the limit passes, and the first
    // longer one ends the search.
    for (const auto& row : table)
        for (std::string_view entry : row)
            if (entry.size() > most)
                return false;
    // Empty entries have size 0 and get here too, so a true result does not mean that every
    // caption has been filled in.
    return true;
}
} // namespace languagetables

// The captions form a flat array, which Fits does not accept, hence the separate test with its own
// limit of 30. The longest is the French one with 27 characters: 12, a space and 14.
static_assert(std::ranges::all_of(CaptionTexts,
                                  [](std::string_view caption) { return caption.size() <= 30; }));
// These limits are tight: "Niet in woordenboek:" in MSLabels has exactly 20 characters, so one
// more letter there would stop the build. A new label table is checked only once it is added to
// this condition.
static_assert(languagetables::Fits(W96Labels, 20) && languagetables::Fits(MSLabels, 20) &&
              languagetables::Fits(WPLabels, 20));
