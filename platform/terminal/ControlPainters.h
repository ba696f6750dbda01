#pragma once
// The painters of the control kinds. `PaintControl` draws one visible control into its cells
// (the grid's clip is already narrowed to them) and records it in the hit map (painters of
// lists and texts record their own entries, which resolve a click to an item or character;
// controls that let clicks through are not recorded); the children of
// a windowed control are drawn afterwards by the caller, above it. A control of a kind without
// a painter of its own is drawn as its nearest base kind: an unknown windowed control as a plain
// area in its colour, an unknown graphic control not at all.
//
// Painters read the controls and change nothing, with one exception: a list, a memo or the
// help text shows fewer rows on the terminal than its pixel height promises, so its painter
// scrolls it (TopIndex, FirstVisibleLine) where the selected item or the caret would otherwise
// lie below the rows shown.

#include "platform/terminal/PaintContext.h"

#include <functional>

void PaintControl(TPaintContext& context, TControl& control, const TRect& cells);

// A painter that a program adds for control classes of its own (a viewer's controls for the forms
// of other class libraries): it paints `control` and answers true, or answers false for a control
// that is not of its kinds. Added painters are tried before the platform's, the latest first.
using TControlPainter = std::function<bool(TPaintContext&, TControl&, const TRect&)>;
void AddControlPainter(TControlPainter painter);

// The painters by kind, for the dispatch.
class TLabel;
class TCustomEdit;
class TSpinEdit;
class TOvcBaseEntryField;
class TListBox;
class TTabSet;
class TTabbedNotebook;
class TScrollBar;
class TButton;
class TSpeedButton;
class TCheckBox;
class TGroupBox;
class TPanel;
class TBevel;
class TShape;
class TImage;
class TOvcCustomEditor;
class THelpText;

void PaintLabel(TPaintContext& context, TLabel& label, const TRect& cells);
void PaintEdit(TPaintContext& context, TCustomEdit& edit, const TRect& cells);
void PaintSpinEdit(TPaintContext& context, TSpinEdit& edit, const TRect& cells);
void PaintEntryField(TPaintContext& context, TOvcBaseEntryField& field, const TRect& cells);
void PaintListBox(TPaintContext& context, TListBox& list, const TRect& cells);
void PaintTabSet(TPaintContext& context, TTabSet& tabs, const TRect& cells);
void PaintTabbedNotebook(TPaintContext& context, TTabbedNotebook& notebook, const TRect& cells);
void PaintScrollBar(TPaintContext& context, TScrollBar& bar, const TRect& cells);
void PaintButton(TPaintContext& context, TButton& button, const TRect& cells);
void PaintSpeedButton(TPaintContext& context, TSpeedButton& button, const TRect& cells);
void PaintCheckBox(TPaintContext& context, TCheckBox& box, const TRect& cells);
void PaintGroupBox(TPaintContext& context, TGroupBox& group, const TRect& cells);
void PaintPanel(TPaintContext& context, TPanel& panel, const TRect& cells);
void PaintBevel(TPaintContext& context, TBevel& bevel, const TRect& cells);
void PaintShape(TPaintContext& context, TShape& shape, const TRect& cells);
void PaintImage(TPaintContext& context, TImage& image, const TRect& cells);
void PaintEditor(TPaintContext& context, TOvcCustomEditor& editor, const TRect& cells);
void PaintHelpText(TPaintContext& context, THelpText& text, const TRect& cells);
// A windowed control of no known kind: its area in its colour.
void PaintArea(TPaintContext& context, TWinControl& control, const TRect& cells);
