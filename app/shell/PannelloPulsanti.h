#pragma once

#include <QWidget>

#include <functional>

namespace calvex::app {

// The left panel of the main window: a grey shading from black to white
// behind the three launch buttons and the logo.
class PannelloPulsanti : public QWidget {
    Q_OBJECT

public:
    explicit PannelloPulsanti(std::function<int(double)> twip, QWidget* parent = nullptr);
    // The buttons from top to bottom and the logo placed at the foot.
    void Imposta(std::vector<QWidget*> pulsanti, QWidget* logo);
    // Places the buttons and centres the logo.
    void Disponi();

protected:
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    std::function<int(double)> twip_;
    std::vector<QWidget*> pulsanti_;
    QWidget* logo_ = nullptr;
};

} // namespace calvex::app
