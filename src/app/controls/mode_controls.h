// The mode controls along the bottom of the edit page: what the active mode's capabilities
// ask for (view planes, the section cursor, the texture pens, the point controls) and the
// read-out. Each shows only where the mode has the capability it drives.
#pragma once

#include <QWidget>

#include "modes/contract/mode_handlers.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QToolButton;

namespace orvane {

class TEditor;

// Pen widths offered for the texture pens, in pixels.
inline constexpr int PenWidths[] = {1, 3, 5, 10, 20, 25, 30};

// A read-out value as three digits, clamped to 0 .. 255.
QString FormatCoord(int v);

class TModeControls : public QWidget {
  Q_OBJECT
 public:
  TModeControls(TEditor& editor, QWidget* parent);

  // The pen width and the pen colours as the settings have them.
  void SettingsLoaded();
  // The controls the mode's capabilities ask for, their states and the read-out colours.
  void ShowFor(TMode& mode);
  // Two values go to LBY and LBZ, three to LBX, LBY and LBZ.
  void ShowReadout(const TReadout& readout);
  // The three level fields show the one selected vertex; with any other count they are off.
  void UpdatePointFields();
  void UpdateLineButton();
  void DrawPenGlyphs();
  // The arrow and page keys press the nudge buttons; false for any other key.
  bool PressNudgeKey(int key);

 private:
  void BuildWidgets();
  void ConnectWidgets();
  void ChooseViewPlane(int plane);
  void ToggleSectionLine();
  void StepSection(bool up);
  void Nudge(int axis, int sign);
  void EnterLevels();
  void FinishPointEdit();
  void UpdatePenButtons();
  // Presses one pen button (0 .. 3), or the eraser for 4, or none for -1.
  void PressPenButton(int button);
  void ChoosePen(int tag);
  void ChooseEraser();

  TEditor& FEditor;
  QToolButton *SBXZ = nullptr, *SBYZ = nullptr, *SBXY = nullptr;
  QToolButton *spBtnGLk = nullptr, *spBtnGDn = nullptr, *spBtnGUp = nullptr;
  QToolButton *SpBtnPen[4] = {}, *SpBtnErase = nullptr;
  QComboBox* CBPenWidth = nullptr;
  QLabel *LBX = nullptr, *LBY = nullptr, *LBZ = nullptr, *LBS = nullptr;
  QSpinBox* SE1 = nullptr;
  QLineEdit *NEX = nullptr, *NEY = nullptr, *NEZ = nullptr;
  QToolButton* spBtnXYZUpdate = nullptr;
  QToolButton *spBtnXUp = nullptr, *spBtnXDn = nullptr, *spBtnYUp = nullptr, *spBtnYDn = nullptr,
              *spBtnZUp = nullptr, *spBtnZDn = nullptr;
};

}  // namespace orvane
