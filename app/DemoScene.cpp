/*
 * Builds the demo entirely in code: camera, light, a tower of wedge rings, a ball, sparks and a
 * small UI panel. BuildDemoScene creates the world objects and then calls BuildDemoUi. After that
 * Spinner turns the tower's root each frame, DemoPanel moves the bar, and the button's callback
 * brings clicks to DemoPanel. DemoPanel holds plain pointers to components in its own UI tree, so
 * whoever removes one of them must clear its pointer too.
 */
#include "app/DemoScene.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Format.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Ringfall {
namespace {

using namespace engine;

// Scales the turn by the frame time, so the speed does not depend on the frame rate: 40 degrees
// per second at 60 frames is about 0.67 degrees a frame. Children turn along with the object.
class Spinner : public Behaviour {
public:
    float degreesPerSecond = 45.0f;

protected:
    void Update() override { transform().Rotate(Vector3(0, degreesPerSecond * Time::deltaTime(), 0)); }
};

// A panel across the top and a bar that fills and empties, pushed straight into the UI list.
// Spins the bar and counts clicks: the visual and input check of the UI toolkit.
class DemoPanel : public Behaviour {
public:
    // BuildDemoUi fills these in after the component has been added, so the methods test each one
    // before use.
    Image* bar = nullptr;
    Text* label = nullptr;
    AudioSource* speaker = nullptr;
    int clicks = 0;

    void OnClick() {
        ++clicks;
        if (label) label->SetText(Format("Clicked {0} times", clicks));
        if (speaker) speaker->PlayOneShot(AudioClips::Find("button"), 1.0f);
    }

protected:
    void Update() override {
        // The bar fills in 2.5 seconds and empties in the next 2.5. At 3 seconds the input is 1.2,
        // which folds back to 0.8.
        if (bar) bar->SetFillAmount(Mathf::PingPong(Time::time() * 0.4f, 1.0f));
    }
};

// Valid only for objects created with a RectTransform, as the UI objects here are; the cast itself
// checks nothing.
RectTransform& RectOf(GameObject& object) { return static_cast<RectTransform&>(object.transform()); }

GameObject& UiObject(const std::string& name, Transform& parent, Vector2 anchorMin, Vector2 anchorMax) {
    auto& object = GameObject::Create<RectTransform>(name, &parent);
    RectOf(object).SetAnchorMin(anchorMin);
    RectOf(object).SetAnchorMax(anchorMax);
    // A zero size delta makes the rectangle match its anchors exactly, so it follows the parent's
    // size with no fixed margin.
    RectOf(object).SetSizeDelta(Vector2(0, 0));
    return object;
}

void BuildDemoUi() {
    GameObject::Create("EventSystem").AddComponent<EventSystem>();
    auto& canvasObject = GameObject::Create<RectTransform>("Canvas");
    canvasObject.AddComponent<Canvas>().SetRenderMode(RenderMode::ScreenSpaceOverlay);
    auto& scaler = canvasObject.AddComponent<CanvasScaler>();
    scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    // Sizes such as the font sizes below are in units of this 540 by 960 layout, which is scaled
    // to the real screen.
    scaler.SetReferenceResolution(Vector2(540, 960));
    canvasObject.AddComponent<GraphicRaycaster>();

    auto& panel = UiObject("Panel", canvasObject.transform(), Vector2(0.06f, 0.8f), Vector2(0.94f, 0.97f));
    panel.AddComponent<Image>().SetColor(Color(0.08f, 0.1f, 0.18f, 0.85f));
    auto& demo = panel.AddComponent<DemoPanel>();
    demo.speaker = &panel.AddComponent<AudioSource>();

    auto& title = UiObject("Title", panel.transform(), Vector2(0.05f, 0.55f), Vector2(0.95f, 0.95f));
    auto& titleText = title.AddComponent<Text>();
    titleText.SetText("Ringfall engine demo");
    titleText.SetFontSize(28);
    titleText.SetAlignment(TextAnchor::MiddleLeft);
    titleText.SetColor(Color::white);
    titleText.SetRaycastTarget(false);

    auto& track = UiObject("Track", panel.transform(), Vector2(0.05f, 0.15f), Vector2(0.6f, 0.4f));
    track.AddComponent<Image>().SetColor(Color(1, 1, 1, 0.18f));
    // The bar covers the whole track; the fill amount alone decides how much of it is drawn.
    auto& barObject = UiObject("Bar", track.transform(), Vector2(0, 0), Vector2(1, 1));
    auto& bar = barObject.AddComponent<Image>();
    bar.SetColor(Color(1.0f, 0.62f, 0.2f));
    bar.SetType(Image::Type::Filled);
    bar.SetFillMethod(Image::FillMethod::Horizontal);
    bar.SetRaycastTarget(false);
    demo.bar = &bar;

    auto& buttonObject = UiObject("Button", panel.transform(), Vector2(0.65f, 0.1f), Vector2(0.95f, 0.45f));
    buttonObject.AddComponent<Image>().SetColor(Color(0.2f, 0.75f, 0.95f));
    auto& button = buttonObject.AddComponent<Button>();
    auto& buttonLabel = UiObject("Label", buttonObject.transform(), Vector2(0, 0), Vector2(1, 1));
    auto& buttonText = buttonLabel.AddComponent<Text>();
    buttonText.SetText("Tap me");
    buttonText.SetFontSize(22);
    buttonText.SetAlignment(TextAnchor::MiddleCenter);
    buttonText.SetColor(Color(0.05f, 0.07f, 0.12f));
    // The label covers the whole button, so it is taken out of hit testing and the button's own
    // image receives the tap.
    buttonText.SetRaycastTarget(false);
    // The click count is written into the title, so the first click replaces the heading.
    demo.label = &titleText;
    // Here demo is itself a reference, so the capture refers to the component and not to a local
    // that ends with this function. The button sits below the component's panel.
    button.onClick.Add([&demo] { demo.OnClick(); });
}

// Each call creates a new material. To share one, keep the returned pointer, as the wedges do.
std::shared_ptr<Material> LitColour(const Color& color, const std::string& name) {
    auto material = Material::Create(Shader::Lit, name);
    material->SetColor(color);
    return material;
}

}  // namespace

void BuildDemoScene() {
    RenderSettings::SetAmbientLight(Color(0.32f, 0.34f, 0.42f));

    auto& cameraObject = GameObject::Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.SetClearFlags(CameraClearFlags::SolidColor);
    camera.SetBackgroundColor(Color(0.16f, 0.2f, 0.32f));
    camera.SetFieldOfView(50.0f);
    cameraObject.transform().SetPosition(Vector3(0, 5.5f, -11.0f));
    // The aim is worked out from the current position, so the camera has to be moved before this
    // call.
    cameraObject.transform().LookAt(Vector3(0, 0.2f, 0));

    auto& lightObject = GameObject::Create("Directional Light");
    auto& light = lightObject.AddComponent<Light>();
    light.SetIntensity(1.0f);
    light.SetColor(Color(1.0f, 0.96f, 0.9f));
    lightObject.transform().SetEulerAngles(Vector3(50, -30, 0));

    // A tower of three rings of wedges, each ring turned a little against the one above.
    auto& tower = GameObject::Create("Tower");
    tower.AddComponent<Spinner>().degreesPerSecond = 40.0f;
    const auto pole = Mesh::Cylinder(0.9f, 7.0f, 32);
    auto& poleObject = GameObject::Create("Pole", &tower.transform());
    poleObject.AddComponent<MeshFilter>().SetSharedMesh(pole);
    poleObject.AddComponent<MeshRenderer>().SetSharedMaterial(LitColour(Color(0.85f, 0.85f, 0.9f), "Pole"));
    poleObject.transform().SetLocalPosition(Vector3(0, -1.5f, 0));

    // Created once, outside the loops, so that all wedges share two materials.
    const auto safe = LitColour(Color(0.2f, 0.75f, 0.95f), "Safe");
    const auto danger = LitColour(Color(0.15f, 0.12f, 0.2f), "Danger");
    const int wedges = 8;
    const float sweep = 360.0f / wedges;
    // One mesh serves every wedge, and rotation puts each in its place. With 8 wedges the sweep is
    // 45 degrees and the mesh spans 42, leaving a 3 degree slit between neighbours.
    const auto wedgeMesh = Mesh::RingWedge(0.95f, 2.6f, 0.45f, 0.0f, sweep - 3.0f, 8);
    for (int ring = 0; ring < 3; ++ring) {
        auto& ringObject = GameObject::Create("Ring" + std::to_string(ring), &tower.transform());
        // The rings sit at heights 1.0, -0.8 and -2.6. The position and the turn of 0, 25 or 50
        // degrees are local to the tower, so its spin leaves the arrangement intact.
        ringObject.transform().SetLocalPosition(Vector3(0, 1.0f - ring * 1.8f, 0));
        ringObject.transform().SetLocalEulerAngles(Vector3(0, ring * 25.0f, 0));
        for (int i = 0; i < wedges; ++i) {
            // Rings 0, 1 and 2 leave out wedges 0, 3 and 6. The remainder keeps the index in range
            // if rings are added: ring 3 would leave out 9 % 8 = 1.
            if (i == (ring * 3) % wedges) continue;  // the gap the ball falls through
            auto& wedge = GameObject::Create("Wedge", &ringObject.transform());
            wedge.transform().SetLocalEulerAngles(Vector3(0, i * sweep, 0));
            wedge.AddComponent<MeshFilter>().SetSharedMesh(wedgeMesh);
            // Wedges 1 and 5 are the dark ones. Neither is a gap in these three rings, so each
            // ring shows two dark wedges and five light ones.
            wedge.AddComponent<MeshRenderer>().SetSharedMaterial(i % 4 == 1 ? danger : safe);
        }
    }

    // The ball has no parent, so it stays in place while the tower turns.
    auto& ball = GameObject::Create("Ball");
    ball.transform().SetPosition(Vector3(0, 2.0f, -1.8f));
    ball.AddComponent<MeshFilter>().SetSharedMesh(Mesh::Sphere(0.35f, 24, 16));
    ball.AddComponent<MeshRenderer>().SetSharedMaterial(LitColour(Color(1.0f, 0.35f, 0.3f), "Ball"));

    auto& sparks = GameObject::Create("Sparks");
    // Same x and z as the ball and 0.3 below its centre; the two are separate objects, so moving
    // one means moving the other.
    sparks.transform().SetPosition(Vector3(0, 1.7f, -1.8f));
    sparks.transform().SetEulerAngles(Vector3(-90, 0, 0));  // the cone points up
    auto& particles = sparks.AddComponent<ParticleSystem>();
    particles.main.startLifetime = MinMaxCurve(0.6f, 1.2f);
    particles.main.startSpeed = MinMaxCurve(1.5f, 3.0f);
    particles.main.startSize = MinMaxCurve(0.12f, 0.25f);
    particles.main.startColor = MinMaxGradient(Color(1.0f, 0.9f, 0.3f), Color(1.0f, 0.5f, 0.2f));
    particles.main.gravityModifier = 0.6f;
    // Well above what is needed: 40 a second living at most 1.2 seconds makes 48, and a burst adds
    // 40, so about 88 are alive at once.
    particles.main.maxParticles = 300;
    particles.main.simulationSpace = ParticleSystemSimulationSpace::World;
    particles.emission.rateOverTime = 40.0f;
    particles.emission.bursts.push_back({0.0f, 40});
    particles.shape.shapeType = ParticleSystemShapeType::Cone;
    particles.shape.radius = 0.2f;
    particles.shape.angle = 35.0f;
    particles.colorOverLifetime.enabled = true;

    BuildDemoUi();
}

void RegisterDemoScene() {
    // Only stores the builder under the scene's name; nothing is created until the scene is
    // loaded.
    SceneManager::Register(kDemoScene, [] { BuildDemoScene(); });
}

}  // namespace Ringfall
