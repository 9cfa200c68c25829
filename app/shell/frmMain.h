#pragma once

#include "calvexlib.h"

#include <QMainWindow>

#include <memory>

class QMdiArea;

namespace calvex::app {

// The main window: a multiple-document frame that will hold the editors.
class frmMain : public QMainWindow {
    Q_OBJECT

public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    clsGenCalvex& GestoreSezioni() { return *gestore_; }
    QMdiArea* areaDocumenti() const { return area_; }

private:
    std::unique_ptr<clsGenCalvex> gestore_;
    QMdiArea* area_ = nullptr;
};

} // namespace calvex::app
