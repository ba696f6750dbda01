/*
 * Works out what the text of each listed form must be with its pictures in it, and writes nothing
 * to disk itself. The list is read first and grouped by form, so a form is parsed once, takes its
 * pictures one after another in the object tree and is turned back into text once. A form is
 * returned when that text differs from its file at all. The first error raised ends the run, so
 * the caller gets the complete set of updates or none.
 */
#include "tools/formpictures/FormPictures.h"

#include "platform/CharCase.h"
#include "platform/Exceptions.h"
#include "platform/Files.h"
#include "platform/dfm/TextForm.h"
#include "tools/formpictures/TextPicture.h"

#include <map>
#include <memory>
#include <sstream>

namespace {

struct TPictureUse {
    std::string Object;
    std::string Picture;
    // Line of the list, counted from 1, kept because a missing object or a wrong class shows up
    // only after the list has been read.
    int Line = 0;
};

const std::string ListName = "pictures/pictures.list";

// Form name -> the pictures it takes, in list order.
std::map<std::string, std::vector<TPictureUse>> ReadPictureList(const std::string& fileName) {
    std::map<std::string, std::vector<TPictureUse>> uses;
    std::istringstream lines(ReadFileBytes(fileName));
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::istringstream words(line);
        std::string form, object, picture, extra;
        // A blank line yields no first word. Leading blanks are skipped, so an indented '#' starts
        // a comment too.
        if (!(words >> form) || form[0] == '#')
            continue;
        // Exactly three words are taken, so a remark after the picture name is an error.
        if (!(words >> object >> picture) || (words >> extra))
            throw EParserError(fileName + ":" + std::to_string(number) +
                               ": expected a form, an object and a picture");
        uses[form].push_back({object, picture, number});
    }
    return uses;
}

// Searches depth first, the object itself before its children, ignoring letter case. The pointer
// leads into the caller's tree and lasts only as long as that does.
FormObject* FindObject(FormObject& object, const std::string& name) {
    if (SameText(object.Name, name))
        return &object;
    for (auto& child : object.Children)
        if (FormObject* found = FindObject(*child, name))
            return found;
    return nullptr;
}

void SetProperty(FormObject& object, const std::string& name, FormValue value) {
    for (FormProperty& property : object.Properties)
        if (SameText(property.Name, name)) {
            // Replacing the value in place keeps the property's position in the written form; a
            // new property goes to the end.
            property.Value = std::move(value);
            return;
        }
    object.Properties.push_back({name, std::move(value)});
}

void PutPicture(FormObject& object, const TPixels& picture, const std::string& where) {
    if (SameText(object.ClassName, "TBitBtn") || SameText(object.ClassName, "TSpeedButton")) {
        SetProperty(object, "Glyph.Data",
                    FormValue::MakeBinary(GlyphData(BitmapFile(WithDisabledImage(picture)))));
        // The bitmap holds two images side by side, and this count is what makes the button split
        // it.
        SetProperty(object, "NumGlyphs", FormValue::MakeInteger(2));
    } else if (SameText(object.ClassName, "TImage")) {
        SetProperty(object, "Picture.Data",
                    FormValue::MakeBinary(PictureData(BitmapFile(picture))));
    } else {
        throw EParserError(where + ": " + object.Name + " is a " + object.ClassName +
                           ", which holds no picture");
    }
}

} // namespace

std::vector<TFormUpdate> PendingFormUpdates(const std::string& formsFolder) {
    const std::string listFile = formsFolder + "/" + ListName;
    std::vector<TFormUpdate> updates;
    for (const auto& [form, uses] : ReadPictureList(listFile)) {
        const std::string formFile = formsFolder + "/" + form + ".txt";
        const std::string text = ReadFileBytes(formFile);
        std::unique_ptr<FormObject> root;
        try {
            root = ReadTextForm(text);
        } catch (const EParserError& error) {
            // The reader is given only the text, so the file name is added here.
            throw EParserError(formFile + ": " + error.Message());
        }
        for (const TPictureUse& use : uses) {
            const std::string where = listFile + ":" + std::to_string(use.Line);
            FormObject* object = FindObject(*root, use.Object);
            if (!object)
                throw EParserError(where + ": the form " + form + " has no object " + use.Object);
            const std::string pictureFile = formsFolder + "/pictures/" + use.Picture + ".pic";
            PutPicture(*object, ReadTextPicture(ReadFileBytes(pictureFile), pictureFile), where);
        }
        std::string written = WriteTextForm(*root);
        if (written != text)
            updates.push_back({formFile, std::move(written)});
    }
    return updates;
}
