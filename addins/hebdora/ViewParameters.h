#pragma once
// How the room is looked at: the window's scroll bars and zoom list as plain numbers.

namespace hebdora {

struct ViewParameters {
    // Rotation angles in radians (the scroll bars' values / 100).
    double angleX = 0.15;
    double angleY = 0;
    double angleZ = 0;
    // Distance of the eye from the scene, in the scene's units (twips).
    double ViewDistance = 100000;
    double Zoom = 1;
};

} // namespace hebdora
