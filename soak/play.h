#pragma once
// The soak's player: random but reproducible play, decided frame by frame from one seed.
#include "standin/host.h"

#include <cstdint>
#include <filesystem>
#include <random>
#include <vector>

namespace kv::soak {

class Player {
  public:
    // game: the soak's own game folder, whose sound files the player takes away and puts back.
    Player(standin::Host& host, std::uint64_t seed, std::filesystem::path game);

    // Lays out the scene: flat land, a wall, a ledge and a flooded basin.
    void buildScene();
    // What the player does before the next frame: presses and releases keys and buttons, moves
    // in the world, makes the frame a hitch, switches the overlay, hides or restores a sound.
    void beforeFrame();

    // Notes what the frame showed: the menu page on screen, a key capture under way.
    void afterFrame();

    // What the play has done so far.
    struct Counts {
        std::uint32_t menuPagesSeen = 0; // one bit per page: main, mod, key and Flash settings
        std::uint64_t keyCaptures = 0;
        std::uint64_t keyTaps = 0;
        std::uint64_t hitches = 0;
        std::uint64_t overlaySwitches = 0;
        std::uint64_t soundsHidden = 0;
        std::uint64_t teleports = 0;
    };
    const Counts& counts() const { return counts_; }

  private:
    struct HeldKey {
        std::uint32_t key;
        int framesLeft;
    };

    int between(int low, int high);
    bool chance(double p);
    void tap(std::uint32_t key, int frames);
    void releaseDueKeys();
    void decide();
    void playInMenu();
    void runAround();
    void switchOverlay();
    void toggleSound();

    standin::Host& host_;
    std::mt19937_64 random_;
    std::filesystem::path sounds_;
    std::vector<HeldKey> held_;
    int busy_ = 0;
    bool capturing_ = false;
    Counts counts_;
};

} // namespace kv::soak
