// The floor the editor's start-up is measured against: a bare Qt main window of the editor's
// size holding an empty table of the grid's 470 x 14 cells, and nothing else.
#include <QApplication>
#include <QMainWindow>
#include <QTableWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow venster;
    venster.resize(774, 571);
    venster.setCentralWidget(new QTableWidget(470, 14));
    venster.show();
    return app.exec();
}
