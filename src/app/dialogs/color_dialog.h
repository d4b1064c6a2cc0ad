// The Color Picker: a hue ring around a saturation-lightness square.
#pragma once

#include <QDialog>

#include "pictures/hsl_colour.h"

class QFrame;
class QPushButton;

namespace orvane {

class TEditImage;

class TColorDlg : public QDialog {
  Q_OBJECT
 public:
  explicit TColorDlg(QWidget* parent = nullptr);

  // Shows the colour (a platform colour number) and runs the dialog modally; true when it
  // closed with OK, the picked colour is then Color().
  bool Execute(int colour);
  int Color() const { return FResult; }

  // What the dialog shows now, and what OK would return.
  void ShowColor(int colour);
  THsl Hsl() const { return FHsl; }
  int PickedColor() const;
  // Where the two markers sit on the picture.
  QPoint RingMarker() const;
  QPoint SquareMarker() const;

 private:
  void Redraw();
  void ImageMouseDown(int x, int y);
  void ImageMouseMove(int x, int y);
  void Accept();

  THsl FHsl;
  int FDragPart = 0;  // 0 none, 1 the square, 2 the ring
  bool FTouched = false;
  int FResult = 0;
  TEditImage* Image1 = nullptr;
  QFrame* Shape1 = nullptr;
  QPushButton *BitBtnOK = nullptr, *BitBtnCancel = nullptr;
};

}  // namespace orvane
