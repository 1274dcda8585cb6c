#include "game_app.h"

int main(int argc, char* argv[]) {
    CGameApp app(argc, argv);
    app.InitInstance();
    return 0;
}
