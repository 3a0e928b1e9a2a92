#pragma once
// The lifecycle of a game manager, called by the game flow controller in its
// fixed manager order.
class IGameManger {
public:
    virtual ~IGameManger() = default;
    // One-time initialization after the framework passes; registers Instance.
    virtual void Init_Func() = 0;
    // The player has started the game.
    virtual void GameStart_Func() = 0;
    // The game has ended in defeat or victory.
    virtual void GameEnd_Func() = 0;
};
