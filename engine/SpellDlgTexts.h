#pragma once
// The spell-check component's own texts in each label language, in code page 1252 (octal), one
// row per language (its dialogs' captions are in dialogs/LanguageTables.h). "%s" stands for the
// word or the file a message is about.

#include "dialogs/SpellDialogTypes.h"

#include <array>
#include <string>
#include <string_view>

template <size_t Most> struct TLanguageTexts {
    std::array<std::string_view, LanguageCount> Texts;
    constexpr std::string_view operator[](TLanguages language) const { return Texts[language]; }
    // Every entry fits the length the old tables gave it.
    constexpr bool Fits() const {
        for (std::string_view text : Texts)
            if (text.size() > Most)
                return false;
        return true;
    }
};

// The name a dictionary file of the language has, before its extension: the language's name in
// the table of languages.
inline constexpr TLanguageTexts<8> LanguageNames = [] {
    TLanguageTexts<8> names{};
    for (size_t i = 0; i < Languages.size(); ++i)
        names.Texts[i] = Languages[i].Name;
    return names;
}();

// The prompt while known words go by, and for a word in question.
inline constexpr TLanguageTexts<15> WordFoundTexts = {{
    "Word found:", // en
    "Word found:", // en-GB
    "Gefunden:",   // de
    "Trouv\351:",  // fr
    "Hallada:",    // es
    "Trovata:",    // it
    "Encontrada:", // pt-BR
    "Encontrada:", // pt-PT
    "Gevonden:",   // nl
    "Ord hittat:", // sv
}};

inline constexpr TLanguageTexts<15> NotFoundTexts = {{
    "Not found:",    // en
    "Not found:",    // en-GB
    "Unbekannt:",    // de
    "Inconnu:",      // fr
    "No hallada:",   // es
    "Non trovata:",  // it
    "Desconhecida:", // pt-BR
    "Desconhecida:", // pt-PT
    "Onbekend:",     // nl
    "Ej hittat:",    // sv
}};

// The end messages: no replacement made, and at least one.
inline constexpr TLanguageTexts<255> NoErrorsTexts = {{
    "No errors found. Spell checking complete...",               // en
    "No errors found. Spell checking complete...",               // en-GB
    "Keine Fehler gefunden. Pr\374fung abgeschlossen...",        // de
    "Aucune erreur trouv\351e. V\351rification termin\351e...",  // fr
    "No se encontraron errores. Revisi\363n terminada...",       // es
    "Nessun errore trovato. Controllo completato...",            // it
    "Nenhum erro encontrado. Verifica\347\343o conclu\355da...", // pt-BR
    "Nenhum erro encontrado. Verifica\347\343o conclu\355da...", // pt-PT
    "Geen fouten gevonden. Spellingcontrole voltooid...",        // nl
    "Inga fel hittades. Stavningskontrollen \344r klar...",      // sv
}};

inline constexpr TLanguageTexts<255> CompleteTexts = {{
    "Spell checking complete.",                       // en
    "Spell checking complete.",                       // en-GB
    "Rechtschreibpr\374fung abgeschlossen.",          // de
    "V\351rification termin\351e.",                   // fr
    "Revisi\363n ortogr\341fica terminada.",          // es
    "Controllo ortografico completato.",              // it
    "Verifica\347\343o ortogr\341fica conclu\355da.", // pt-BR
    "Verifica\347\343o ortogr\341fica conclu\355da.", // pt-PT
    "Spellingcontrole voltooid.",                     // nl
    "Stavningskontrollen \344r klar.",                // sv
}};

inline constexpr TLanguageTexts<30> AddPromptTexts = {{
    "Add \"%s\" to dictionary?",            // en
    "Add \"%s\" to dictionary?",            // en-GB
    "\"%s\" ins W\366rterbuch aufnehmen?",  // de
    "Ajouter \"%s\" au dictionnaire?",      // fr
    "\277A\361adir \"%s\" al diccionario?", // es
    "Aggiungere \"%s\" al dizionario?",     // it
    "Adicionar \"%s\" ao dicion\341rio?",   // pt-BR
    "Adicionar \"%s\" ao dicion\341rio?",   // pt-PT
    "\"%s\" in woordenboek opnemen?",       // nl
    "L\344gga till \"%s\" i ordlistan?",    // sv
}};

inline constexpr TLanguageTexts<30> KnownWordTexts = {{
    "\"%s\" already in dictionary.",          // en
    "\"%s\" already in dictionary.",          // en-GB
    "\"%s\" ist schon im W\366rterbuch.",     // de
    "\"%s\" d\351j\340 au dictionnaire.",     // fr
    "\"%s\" ya est\341 en el dicc.",          // es
    "\"%s\" gi\340 nel dizionario.",          // it
    "\"%s\" j\341 est\341 no dicion\341rio.", // pt-BR
    "\"%s\" j\341 existe no dicion\341rio.",  // pt-PT
    "\"%s\" staat al in woordenboek.",        // nl
    "\"%s\" finns redan i ordlistan.",        // sv
}};

// Before the reason why a word cannot go into the user dictionary (the reason itself comes
// from the dictionary, in English).
inline constexpr TLanguageTexts<30> NotAddedTexts = {{
    "\"%s\" cannot be added: ",         // en
    "\"%s\" cannot be added: ",         // en-GB
    "Kann \"%s\" nicht aufnehmen: ",    // de
    "Impossible d'ajouter \"%s\": ",    // fr
    "No se puede a\361adir \"%s\": ",   // es
    "Impossibile aggiungere \"%s\": ",  // it
    "Imposs\355vel adicionar \"%s\": ", // pt-BR
    "Imposs\355vel adicionar \"%s\": ", // pt-PT
    "Kan \"%s\" niet opnemen: ",        // nl
    "Kan inte l\344gga till \"%s\": ",  // sv
}};

// A suggestion count of 0, which is taken as 1.
inline constexpr TLanguageTexts<255> BadSuggestionsTexts = {{
    "Invlid number of suggestions.",          // en
    "Invalid number of suggestions.",         // en-GB
    "Ung\374ltige Anzahl Vorschl\344ge.",     // de
    "Nombre de suggestions incorrect.",       // fr
    "N\372mero de sugerencias no v\341lido.", // es
    "Numero di suggerimenti non valido.",     // it
    "N\372mero de sugest\365es inv\341lido.", // pt-BR
    "N\372mero de sugest\365es inv\341lido.", // pt-PT
    "Ongeldig aantal suggesties.",            // nl
    "Ogiltigt antal f\366rslag.",             // sv
}};

// The main dictionary did not open; "%s" stands for its folder and name.
inline constexpr TLanguageTexts<255> OpenErrorTexts = {{
    "Error opening dictionary %s",                 // en
    "Error opening dictionary %s",                 // en-GB
    "Fehler beim \326ffnen des W\366rterbuchs %s", // de
    "Erreur \340 l'ouverture du dictionnaire %s",  // fr
    "Error al abrir el diccionario %s",            // es
    "Errore nell'apertura del dizionario %s",      // it
    "Erro ao abrir o dicion\341rio %s",            // pt-BR
    "Erro ao abrir o dicion\341rio %s",            // pt-PT
    "Fout bij openen van woordenboek %s",          // nl
    "Kan inte \366ppna ordlistan %s",              // sv
}};

// The auto-correct list is in neither place; "%s" stands for its name.
inline constexpr TLanguageTexts<255> FileNotFoundTexts = {{
    "%s file not found.",               // en
    "%s file not found.",               // en-GB
    "Datei %s nicht gefunden.",         // de
    "Fichier %s introuvable.",          // fr
    "No se encontr\363 el archivo %s.", // es
    "File %s non trovato.",             // it
    "Arquivo %s n\343o encontrado.",    // pt-BR
    "Ficheiro %s n\343o encontrado.",   // pt-PT
    "Bestand %s niet gevonden.",        // nl
    "Filen %s hittades inte.",          // sv
}};

// A control to check that is neither an edit nor a memo.
inline constexpr TLanguageTexts<255> UnknownControlTexts = {{
    "Error : Unknown control.",           // en
    "Error: Unknown control.",            // en-GB
    "Fehler: Unbekanntes Steuerelement.", // de
    "Erreur: contr\364le inconnu.",       // fr
    "Error: control desconocido.",        // es
    "Errore: controllo sconosciuto.",     // it
    "Erro: controle desconhecido.",       // pt-BR
    "Erro: controlo desconhecido.",       // pt-PT
    "Fout: onbekend besturingselement.",  // nl
    "Fel: ok\344nd kontroll.",            // sv
}};

static_assert(LanguageNames.Fits() && WordFoundTexts.Fits() && NotFoundTexts.Fits() &&
              NoErrorsTexts.Fits() && CompleteTexts.Fits() && AddPromptTexts.Fits() &&
              KnownWordTexts.Fits() && NotAddedTexts.Fits() && BadSuggestionsTexts.Fits() &&
              OpenErrorTexts.Fits() && FileNotFoundTexts.Fits() && UnknownControlTexts.Fits());

// `pattern` with its "%s" replaced by `subject`.
inline std::string WithWord(std::string_view pattern, std::string_view subject) {
    std::string text(pattern);
    if (const size_t at = text.find("%s"); at != std::string::npos)
        text.replace(at, 2, subject);
    return text;
}

// The main dictionary's extension.
inline constexpr std::string_view DictionaryExtension = ".DCT";
