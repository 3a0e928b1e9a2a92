#!/usr/bin/env python3
"""Writes assets/scenes/FrameworkUi.json, the scene that shows the framework's UI
systems: a panel with its clips, a held button repeating, a gauge, a toast over
its touch block, the main loading screen, a rewarded ad, a label that follows
the stored language, the camera's shake and zoom, and a pooled effect.

Run from the repository root after changing the layout: python3 tools/frameworkui/make_scene.py
"""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2]
OUT = ROOT / "assets/scenes/FrameworkUi.json"

BG = "#16202e"
TEXT = "#e6edf5"
MUTED = "#9fb0c6"
ACCENT = "#3ddbd9"
BLUE = "#3b82f6"
GREEN = "#4ade80"
ORANGE = "#fb923c"
INK = "#16202e"

_next = [1000]


def nid():
    _next[0] += 1
    return _next[0]


def at(x, y, w, h):
    """A rect placed by its centre in canvas pixels (anchors at the canvas's lower left)."""
    return {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0.5, 0.5],
            "anchoredPosition": [x, y], "sizeDelta": [w, h]}


def local(x, y, w, h):
    """A rect placed by its centre relative to the parent's centre."""
    return {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5],
            "anchoredPosition": [x, y], "sizeDelta": [w, h]}


STRETCH = {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
           "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}


def obj(name, transform=None, components=(), children=(), active=True, oid=None, rect=True):
    o = {"id": oid or nid(), "name": name}
    if rect:
        o["rect"] = True
    if not active:
        o["active"] = False
    if transform:
        o["transform"] = transform
    if components:
        o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def ref(o, component=None):
    r = {"ref": o["id"]}
    if component:
        r["component"] = component
    return r


def image(sprite="sprites/frameworkui/white", color="#ffffff", kind=0, raycast=False, **extra):
    c = {"type": "Image", "sprite": sprite, "color": color, "imageType": kind, "raycastTarget": raycast}
    c.update(extra)
    return c


def text(t, size=32, color=TEXT, align=4, bold=False):
    return {"type": "Text", "text": t, "fontSize": size, "color": color, "alignment": align,
            "font": "NanumGothicBold" if bold else "NanumGothic"}


def label(name, t, transform, size=30, color=TEXT, align=4, bold=False):
    return obj(name, transform, [text(t, size, color, align, bold)])


def button(name, caption, transform, on_click, color=BLUE, continuous=False):
    o = obj(name, transform, [
        image("sprites/frameworkui/button", color, 1, True),
        {"type": "Button", "onClick": on_click},
    ], [label("Caption", caption, STRETCH, 30, "#ffffff", 4, True)])
    o["components"].append({"type": "UI_BaseButton_Script", "punchTrfArr": [ref(o)],
                            "isContinuousBtn": continuous})
    return o


def card(name, title, centre, size, children=()):
    x, y = centre
    w, h = size
    return obj(name, at(x, y, w, h), [image("sprites/frameworkui/card", "#ffffff", 1)],
               [label("Title", title, local(0, h / 2 - 42, w - 40, 50), 30, ACCENT, 4, True)] + list(children))


def main():
    demo_id = nid()
    demo = {"id": demo_id}

    def call(op):
        return [{"target": {"ref": demo_id, "component": "FrameworkUi_Demo"}, "operation": op}]

    # ---- cards, laid out on a 4 x 2 grid
    cw, ch = 440, 380
    cols = [255, 725, 1195, 1665]
    rows = [700, 270]

    # Panel: a button opens and closes the panel; the panel grows in with its clip, and
    # closes by playing that clip backwards.
    panel_card = obj("Card", local(0, 0, 380, 200), [image("sprites/frameworkui/panel", "#ffffff", 1)], [
        label("Heading", "패널 · Panel", local(0, 36, 340, 56), 38, INK, 4, True),
        label("Body", "열기/닫기 클립 · open/close clips", local(0, -30, 340, 40), 22, "#3e5a80"),
    ])
    panel_group = obj("Group", STRETCH, children=[panel_card])
    panel = obj("Panel", local(0, 20, 380, 200), [
        {"type": "Animation", "playAutomatically": False},
        {"type": "UI_Script", "isRewind": True, "activateClip": "clips/frameworkui/PanelOpen"},
    ], [panel_group])
    panel["components"][1]["groupObj"] = ref(panel_group)
    panel["components"][1]["anim"] = ref(panel, "Animation")
    panel_btn = button("PanelButton", "열기/닫기 · Panel", local(0, -135, 300, 76), call("TogglePanel_Func"))
    card_panel = card("PanelCard", "패널 Panel", (cols[0], rows[0]), (cw, ch), [panel, panel_btn])

    # Hold to repeat: the held button clicks again and again, faster and faster.
    repeat_label = label("Repeats", "반복 Repeats × 0", local(0, 40, 400, 60), 38, TEXT, 4, True)
    hold_btn = button("HoldButton", "길게 누르기 · Hold", local(0, -90, 300, 96), call("Repeat_Func"), GREEN, True)
    card_hold = card("HoldCard", "연속 버튼 Hold to repeat", (cols[1], rows[0]), (cw, ch), [repeat_label, hold_btn])

    # Gauge: the preview layer jumps to the new value, the animated layer follows.
    trail = obj("Trail", STRETCH, [image("sprites/frameworkui/bar_fill", ORANGE, 3, fillMethod=0, fillOrigin=0,
                                         fillAmount=1)])
    front = obj("Front", STRETCH, [image("sprites/frameworkui/bar_fill", GREEN, 3, fillMethod=0, fillOrigin=0,
                                         fillAmount=1)])
    bar = obj("Bar", local(0, 40, 372, 48), [image("sprites/frameworkui/bar_bg", "#ffffff", 1)], [
        obj("Fills", {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
                      "anchoredPosition": [0, 0], "sizeDelta": [-12, -12]}, children=[trail, front])])
    gauge_label = label("Value", "HP 100 / 100", local(0, -20, 380, 44), 28, MUTED)
    gauge_btn = button("HitButton", "피해 -30 · Hit", local(0, -110, 300, 76), call("Gauge_Func"), ORANGE)
    card_gauge = card("GaugeCard", "게이지 Gauge", (cols[2], rows[0]), (cw, ch), [bar, gauge_label, gauge_btn])

    # Toast: shown over a touch block, which stops the tap button below from being pressed.
    tap_label = label("Taps", "눌림 Taps × 0", local(0, 60, 400, 50), 34, TEXT, 4, True)
    toast_btn = button("ToastButton", "토스트 · Toast", local(-102, -70, 190, 76), call("Toast_Func"), BLUE)
    tap_btn = button("TapButton", "누르기 · Tap", local(102, -70, 190, 76), call("Tap_Func"), GREEN)
    card_toast = card("ToastCard", "토스트 Toast", (cols[3], rows[0]), (cw, ch), [tap_label, toast_btn, tap_btn])

    # Loading: the main loading screen.
    loading_hint = label("Hint", "입장 클립 · 타일 배경 · 와이프", local(0, 40, 400, 40), 24, MUTED)
    loading_hint2 = label("Hint2", "entry clip · tiles · wipe", local(0, 2, 400, 40), 24, MUTED)
    loading_btn = button("LoadingButton", "로딩 · Loading", local(0, -100, 300, 76), call("Loading_Func"), BLUE)
    card_loading = card("LoadingCard", "로딩 화면 Loading", (cols[0], rows[1]), (cw, ch),
                        [loading_hint, loading_hint2, loading_btn])

    # Ads: a rewarded ad through the wrapper on the house network, its result on screen.
    ad_label = label("Result", "광고 결과 · Ad result: —", local(0, 40, 400, 90), 26, TEXT)
    ad_btn = button("AdButton", "광고 보기 · Watch ad", local(0, -100, 300, 76), call("Ad_Func"), ORANGE)
    card_ads = card("AdsCard", "광고 Rewarded ad", (cols[1], rows[1]), (cw, ch), [ad_label, ad_btn])

    # Language: a label that rewrites itself when the stored language changes.
    lang_label = obj("Label", local(0, 36, 400, 100), [text("", 30, TEXT, 4, True)])
    lang_label["components"].append({"type": "LczPreview_Script",
                                     "tmpLczData": {"lczKey": "FrameworkUi_Language", "tmp": ref(lang_label, "Text")}})
    lang_btn = button("LanguageButton", "언어 · Language", local(0, -100, 300, 76), call("Language_Func"), BLUE)
    card_lang = card("LanguageCard", "현지화 Localization", (cols[2], rows[1]), (cw, ch), [lang_label, lang_btn])

    # World: sprites under a see-through card, with the camera's shake and zoom and a
    # pooled effect that follows the moving orb and ends when its particles are done.
    world_btns = [
        button("ShakeButton", "흔들기 Shake", local(-140, -140, 128, 64), call("Shake_Func"), BLUE),
        button("ZoomButton", "줌 Zoom", local(0, -140, 128, 64), call("Zoom_Func"), GREEN),
        button("EffectButton", "이펙트 FX", local(140, -140, 128, 64), call("Effect_Func"), ORANGE),
    ]
    for b in world_btns:
        b["children"][0]["components"][0]["fontSize"] = 22
    card_world = obj("WorldCard", at(cols[3], rows[1], cw, ch), [image("sprites/frameworkui/frame", "#ffffff", 1)],
                     [label("Title", "카메라 · 이펙트 Camera · FX", local(0, ch / 2 - 42, cw - 40, 50), 30, ACCENT, 4, True)]
                     + world_btns)

    title = label("Title", "Brindle 프레임워크 UI · Framework UI", at(960, 1020, 1600, 70), 48, TEXT, 4, True)

    # ---- the world under the see-through card
    wx, wy = cols[3], rows[1] + 20
    posts = [obj("Post" + str(i), {"localPosition": [wx + dx, wy, 0]},
                 [{"type": "SpriteRenderer", "sprite": "sprites/frameworkui/post", "sortingOrder": 1}], rect=False)
             for i, dx in enumerate((-170, 170))]
    orb_world = obj("Orb", {"localPosition": [wx - 110, wy - 10, 0]},
                    [{"type": "SpriteRenderer", "sprite": "sprites/frameworkui/orb", "sortingOrder": 2},
                     {"type": "FrameworkUi_Mover", "from": [wx - 110, wy - 10, 0], "to": [wx + 110, wy - 10, 0],
                      "period": 2.4}], rect=False)

    # The effect template (pooled by its key): a halo and a burst of sparks that follow
    # the target; it ends when the sparks are done.
    sparks = obj("Sparks", None, [{
        "type": "ParticleSystem", "playOnAwake": False, "looping": False, "duration": 0.8,
        "startLifetime": 0.5, "startSpeed": 150, "startSize": 18, "endSizeMultiplier": 0.2,
        "startColor": "#f9a8d4", "endColor": "#ffffff00", "direction": 90, "spread": 360,
        "shapeRadius": 20, "rateOverTime": 60, "worldSpace": False, "sortingOrder": 4,
        "sprite": "sprites/spark"}, {"type": "Effect_Element_ParticleSystem_Script"}], rect=False)
    sparks["components"][1].update({"ps": ref(sparks, "ParticleSystem"), "psRenderer": ref(sparks, "ParticleSystem")})
    halo = obj("Halo", None, [{"type": "SpriteRenderer", "sprite": "sprites/frameworkui/halo", "sortingOrder": 3}],
               rect=False)
    effect_template = obj("Effect_Sparks", None, [
        {"type": "Effect_OneShot_Script", "effectType": 1, "isFollowPos": True},
        {"type": "Effect_SetPos_Trf_Script"},
    ], [halo, sparks], active=False, rect=False)
    effect_template["components"][0].update({"setPosClass": ref(effect_template, "Effect_SetPos_Trf_Script"),
                                            "elementClassArr": [ref(sparks, "Effect_Element_ParticleSystem_Script")]})

    demo_obj = obj("FrameworkUi_Demo", None, [{
        "type": "FrameworkUi_Demo",
        "panel": ref(panel, "UI_Script"),
        "gauge": {"previewGaugeImg": ref(front, "Image"), "twnGaugeImg": ref(trail, "Image")},
        "gaugeLabel": ref(gauge_label, "Text"),
        "repeatLabel": ref(repeat_label, "Text"),
        "tapLabel": ref(tap_label, "Text"),
        "adLabel": ref(ad_label, "Text"),
        "languageLabel": ref(lang_label, "Text"),
        "effectTarget": ref(orb_world, "Transform"),
        "effectKey": 1,
    }], oid=demo_id, rect=False)

    # ---- toasts: the manager's "Group" holds the touch block and "Elem_Group"
    touch_block = obj("TouchBlockObj", STRETCH, [image("sprites/frameworkui/white", "#00000073", 0, True)], active=False)
    elem_group = obj("Elem_Group", STRETCH)
    toast_group = obj("Group", STRETCH, children=[touch_block, elem_group])
    toast_manager = obj("FrameworkUi_Toast_Manager", STRETCH, [{
        "type": "FrameworkUi_Toast_Manager",
        "groupObj": ref(toast_group),
        "elemGroupTrf": ref(elem_group, "RectTransform"),
        "touchBlockObj": ref(touch_block),
    }], [toast_group])

    toast_text = obj("Text", STRETCH, [text("", 34, "#ffffff", 4, True)])
    toast_template = obj("ToastElem", local(0, 0, 760, 120), [
        image("sprites/frameworkui/toast", "#ffffff", 1, True),
        {"type": "Animation", "playAutomatically": False, "clip": "clips/frameworkui/ToastShow"},
        {"type": "UI_BaseToast_Script"},
    ], [toast_text], active=False)
    toast_template["components"][2].update({"groupObj": ref(toast_template),
                                            "anim": ref(toast_template, "Animation"),
                                            "contentTmp": ref(toast_text, "Text")})

    # ---- loading screens
    tiles = obj("Tiles", STRETCH, [image("sprites/frameworkui/tile", "#ffffff", 2)])
    tiling_bg = obj("Background", STRETCH, [{"type": "UI_Tiling_Script", "tilingSpeed": [96, 48],
                                             "enterTime": 0.4, "exitTime": 0.4}], [tiles])
    tiling_bg["components"][0]["targetImg"] = ref(tiles, "Image")
    logo = obj("Logo", at(960, 580, 900, 120), [text("BRINDLE", 110, "#ffffff", 4, True)])
    logo_sub = obj("Sub", local(0, -100, 900, 50), [text("불러오는 중 · Loading", 34, ACCENT, 4)])
    logo["children"] = [logo_sub]
    wipe_img = obj("WipeImage", STRETCH, [image("sprites/frameworkui/white", "#0b1220", 0, True),
                                          {"type": "TransitionEffect", "effectFactor": 0, "softness": 0.1}])
    wipe = obj("Wipe", STRETCH, [{"type": "UI_Transition_Script", "enterTime": 0.6, "exitTime": 0.6}], [wipe_img])
    wipe["components"][0].update({"groupObj": ref(wipe), "targetImg": ref(wipe_img, "Image")})
    # The wipe brings in the screen's backdrop (which also catches every touch); the
    # scrolling pattern and the logo are drawn over it.
    main_group = obj("Group", STRETCH, children=[wipe, tiling_bg, logo])
    main_loading = obj("Loading_Main", STRETCH, [
        {"type": "Animation", "playAutomatically": False},
        {"type": "UI_Loading_Main_Script", "deactivateDelay": 1,
         "enterClip": "clips/frameworkui/LoadingEnter", "exitClip": "clips/frameworkui/LoadingExit"},
    ], [main_group])
    main_loading["components"][1].update({"groupObj": ref(main_group), "anim": ref(main_loading, "Animation"),
                                          "tilingToUi": ref(tiling_bg, "UI_Tiling_Script"),
                                          "transitionClass": ref(wipe, "UI_Transition_Script")})
    ring = obj("Ring", local(0, 0, 120, 120), [image("sprites/frameworkui/spinner", "#ffffff", 0)])
    spinner = obj("Loading_Spinner", at(1800, 120, 140, 140), [
        {"type": "Animation", "playAutomatically": False, "clip": "clips/frameworkui/SpinnerSpin"},
        {"type": "FrameworkUi_Spinner"},
    ], [ring])
    spinner["components"][1].update({"groupObj": ref(spinner), "anim": ref(spinner, "Animation")})

    canvas = obj("Canvas", None, [{"type": "Canvas"}],
                 [title, card_panel, card_hold, card_gauge, card_toast, card_loading, card_ads, card_lang,
                  card_world, toast_manager, main_loading, spinner])

    # ---- systems
    pooling = obj("PoolingSystem_Manager", None, [{"type": "PoolingSystem_Manager",
                                                   "baseToastData": {"basePooler": ref(toast_template, "UI_BaseToast_Script"),
                                                                     "loadCount": 2},
                                                   "effectDataArr": [{"basePooler": ref(effect_template, "Effect_OneShot_Script"),
                                                                      "loadCount": 2}]}],
                  [toast_template, effect_template], rect=False)
    loading = obj("LoadingSystem_Manager", None, [{
        "type": "LoadingSystem_Manager",
        "loadingClassDic": [{"key": 1, "value": ref(main_loading, "UI_Loading_Main_Script")},
                            {"key": 2, "value": ref(spinner, "FrameworkUi_Spinner")}]}], rect=False)
    ads = obj("AdsSystem_Manager", None, [{"type": "AdsSystem_Manager"}], rect=False)
    sound = obj("SoundSystem_Manager", None, [{"type": "Brindle.FrameWork.SoundSystem_Manager"}], rect=False)

    # The camera under its rig: the rig carries pushes and follows, "Shake" the shake.
    camera = obj("Main Camera", {"localPosition": [0, 0, -10]},
                 [{"type": "Camera", "orthographicSize": 540, "backgroundColor": BG}], rect=False)
    camera["tag"] = "MainCamera"
    shake = obj("Shake", None, children=[camera], rect=False)
    rig = obj("CameraRig", {"localPosition": [960, 540, 0]}, [{"type": "CameraSystem_Manager"}], [shake], rect=False)
    rig["components"][0].update({"cameraTrf": ref(rig, "Transform"), "shakeTrf": ref(shake, "Transform"),
                                 "thisCamera": ref(camera, "Camera")})
    save = obj("SaveSystem_Manager", None, [{"type": "SaveSystem_Manager"}], rect=False)
    user = obj("UserSystem_Manager", None, [{"type": "UserSystem_Manager"}], rect=False)
    localize = obj("LocalizeSystem_Manager", None, [{"type": "LocalizeSystem_Manager"}], rect=False)

    systems = [
        {"iInitializer": {"asset": "DataBase_Manager"}, "typeNameStr": "DataBase_Manager"},
        {"iInitializer": ref(save, "SaveSystem_Manager"), "typeNameStr": "SaveSystem_Manager"},
        {"iInitializer": ref(user, "UserSystem_Manager"), "typeNameStr": "UserSystem_Manager"},
        {"iInitializer": ref(localize, "LocalizeSystem_Manager"), "typeNameStr": "LocalizeSystem_Manager"},
        {"iInitializer": ref(rig, "CameraSystem_Manager"), "typeNameStr": "CameraSystem_Manager"},
        {"iInitializer": ref(sound, "SoundSystem_Manager"), "typeNameStr": "SoundSystem_Manager"},
        {"iInitializer": ref(pooling, "PoolingSystem_Manager"), "typeNameStr": "PoolingSystem_Manager"},
        {"iInitializer": ref(panel, "UI_Script"), "typeNameStr": "UI_Script"},
        {"iInitializer": ref(toast_manager, "FrameworkUi_Toast_Manager"), "typeNameStr": "UI_Toast_Manager"},
        {"iInitializer": ref(loading, "LoadingSystem_Manager"), "typeNameStr": "LoadingSystem_Manager"},
        {"iInitializer": ref(ads, "AdsSystem_Manager"), "typeNameStr": "AdsSystem_Manager"},
    ]
    startup = obj("GameSystem_Manager", None, [{"type": "GameSystem_Manager2", "iInitDataArr": systems}], rect=False)

    scene = {"objects": [rig, save, user, localize, sound, pooling, loading, ads] + posts + [orb_world, canvas, demo_obj,
                                                                                        startup]}
    OUT.write_text(json.dumps(scene, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")
    print("wrote", OUT.relative_to(ROOT))


if __name__ == "__main__":
    main()
