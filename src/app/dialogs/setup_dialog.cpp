// The Setup dialog and its mapping to the settings.
#include "app/dialogs/setup_dialog.h"
#include "app/widget_names.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "app/dialogs/color_dialog.h"
#include "app/dialogs/colour_circle.h"
#include "grid/rounding.h"

namespace orvane {

namespace {

// Builds a combo box named by name and filled with items.
QComboBox* Combo(QWidget* parent, const char* name, const QStringList& items) {
  auto* box = Named(new QComboBox(parent), name);
  box->addItems(items);
  return box;
}

// Selects the item showing value, appending it when the list lacks it.
void SelectNumber(QComboBox* box, int value) {
  const QString text = QString::number(value);
  // A setting not in the list, such as a rotation of 20, is appended and selected, and the item
  // stays for later runs.
  int index = box->findText(text);
  if (index < 0) {
    box->addItem(text);
    index = box->count() - 1;
  }
  box->setCurrentIndex(index);
}

// Reads the trimmed current text as an integer and falls back when it is not one.
int NumberOr(const QComboBox* box, int fallback) {
  bool ok = false;
  const int v = box->currentText().trimmed().toInt(&ok);
  return ok ? v : fallback;
}

// Maps slider positions 0 to 50 linearly onto radii 0 to 2.5, so position 20 gives 1.0.
double RadiusOfPosition(int position) { return position * 2.5 / 50.0; }

}  // namespace

TSetupDlg::TSetupDlg(QWidget* parent) : QDialog(parent) {
  setObjectName("SetupDlg");
  setWindowTitle("Setup");
  setModal(true);

  ComboBox1 = Combo(this, "ComboBox1", {"5", "10", "15", "30", "45", "90", "180"});
  ComboBox2 = Combo(this, "ComboBox2", {"5", "10", "15", "30", "60"});
  ComboBox3 = Combo(this, "ComboBox3", {"64x64", "128x128", "256x256", "512x512"});
  ComboBox4 = Combo(this, "ComboBox4", {"None", "by Linear"});
  CheckBox2 = Named(new QCheckBox("Copy Protection by transparent", this), "CheckBox2");
  CheckBox1 = Named(new QCheckBox("by the coordinate system of Second Life ", this), "CheckBox1");
  CheckBox3 = Named(new QCheckBox("Auto Rename", this), "CheckBox3");
  CheckBox4 = Named(new QCheckBox("Fixed to Axis", this), "CheckBox4");

  auto* pens = new QGroupBox("Texture Pen Color", this);
  auto* penRow = new QHBoxLayout(pens);
  const char* penNames[] = {"PenColor0", "PenColor1", "PenColor2", "PenColor3"};
  ColorDlg = new TColorDlg(this);
  // All four circles share one colour dialog. The picker converts through colour numbers because
  // Execute and Color use them, and a cancel returns nothing.
  const auto pick = [this](const QColor& initial, QWidget*) -> std::optional<QColor> {
    if (!ColorDlg->Execute(NumberFromColour(initial))) return std::nullopt;
    return ColourFromNumber(ColorDlg->Color());
  };
  for (int k = 0; k < 4; ++k) {
    PenColor[k] = Named(new TColourCircle(pens), penNames[k]);
    PenColor[k]->SetPicker(pick);
    penRow->addWidget(PenColor[k]);
  }

  TrackBar1 = Named(new QSlider(Qt::Horizontal, this), "TrackBar1");
  TrackBar1->setRange(0, 50);
  TrackBar1->setTickPosition(QSlider::TicksBothSides);
  TrackBar1->setTickInterval(5);
  Label4 = Named(new QLabel(this), "Label4");
  // ShowSettings also calls UpdateRadiusLabel directly, because setValue emits valueChanged only
  // when the value changes.
  connect(TrackBar1, &QSlider::valueChanged, this, &TSetupDlg::UpdateRadiusLabel);

  BitBtnOK = Named(new QPushButton("OK", this), "BitBtnOK");
  BitBtnCancel = Named(new QPushButton("Cancel", this), "BitBtnCancel");
  BitBtnOK->setDefault(true);
  connect(BitBtnOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(BitBtnCancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* form = new QGridLayout;
  const std::pair<const char*, QComboBox*> rows[] = {{"Rotation Degree", ComboBox1},
                                                     {"Twist Degree", ComboBox2},
                                                     {"TGA Save Size", ComboBox3},
                                                     {"Relocation to LOD", ComboBox4}};
  int r = 0;
  // Each label takes column 0 and its combo column 1 of the next row, in the order of rows.
  for (const auto& [label, box] : rows) {
    form->addWidget(new QLabel(label, this), r, 0);
    form->addWidget(box, r++, 1);
  }
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(BitBtnOK);
  buttons->addWidget(BitBtnCancel);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  for (QWidget* w : std::initializer_list<QWidget*>{CheckBox2, CheckBox1, pens, Label4, TrackBar1, CheckBox3,
                                                    CheckBox4})
    layout->addWidget(w);
  layout->addLayout(buttons);
}

void TSetupDlg::UpdateRadiusLabel() {
  const double radius = RadiusOfPosition(TrackBar1->value());
  // Uses the shortest form in the user's locale, so position 21 shows 1.05.
  Label4->setText("Smooth Radius " + QLocale().toString(radius, 'g', QLocale::FloatingPointShortest));
}

void TSetupDlg::ShowSettings(const TAppSettings& s) {
  SelectNumber(ComboBox1, s.RotateDegree);
  SelectNumber(ComboBox2, s.TwistDegree);
  // Sizes 64, 256 and 512 select their own items, and any other value, 128 included, selects
  // 128x128.
  ComboBox3->setCurrentIndex(s.TgaSize == 64 ? 0 : s.TgaSize == 256 ? 2 : s.TgaSize == 512 ? 3 : 1);
  ComboBox4->setCurrentIndex(s.RearrangeType);
  CheckBox2->setChecked(s.SculptTransparent);
  CheckBox1->setChecked(s.SecondLifeCoordinateSystem);
  // The Auto Rename box is ticked exactly when FileOverWrite is false.
  CheckBox3->setChecked(!s.FileOverWrite);
  CheckBox4->setChecked(s.FixedToAxis);
  for (int k = 0; k < 4; ++k) PenColor[k]->SetColour(s.PenColors[k]);
  // Converts the radius back into a slider position, the inverse of RadiusOfPosition, so radius
  // 1.0 gives 20.
  TrackBar1->setValue(RoundToInt(s.GaussRadius / 2.5 * 50.0, 0, 50));
  UpdateRadiusLabel();
}

void TSetupDlg::StoreSettings(TAppSettings& s) const {
  // The fallbacks 30 and 60 apply only when the combo text is not a number.
  s.RotateDegree = NumberOr(ComboBox1, 30);
  s.TwistDegree = NumberOr(ComboBox2, 60);
  const int sizes[] = {64, 128, 256, 512};
  const int size = ComboBox3->currentIndex();
  // An index outside 0 to 3, such as -1 with nothing selected, stores 128.
  s.TgaSize = (size >= 0 && size < 4) ? sizes[size] : 128;
  // A missing selection (-1) is stored as 0.
  s.RearrangeType = std::max(ComboBox4->currentIndex(), 0);
  s.SculptTransparent = CheckBox2->isChecked();
  s.SecondLifeCoordinateSystem = CheckBox1->isChecked();
  s.FileOverWrite = !CheckBox3->isChecked();
  s.FixedToAxis = CheckBox4->isChecked();
  for (int k = 0; k < 4; ++k) s.PenColors[k] = PenColor[k]->Colour();
  // The radius comes from the slider, so a stored radius between steps of 0.05 comes back rounded
  // to the nearest step.
  s.GaussRadius = RadiusOfPosition(TrackBar1->value());
}

bool TSetupDlg::Execute(TAppSettings& settings) {
  ShowSettings(settings);
  // On Cancel the settings are left untouched. Pen colours picked during this run stay shown in
  // the circles until the next ShowSettings.
  if (exec() != QDialog::Accepted) return false;
  StoreSettings(settings);
  return true;
}

}  // namespace orvane
