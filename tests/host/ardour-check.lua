-- Runs inside ardour7-lua; ardour-check prepares its folders. Prints "Vusk passed in Ardour" when all went well.

local wanted = { Glitter = 0.75, Clouds = 0.6, Space = 0.3, Wet = 0.9 }

local function parameter_indices(insert)
    local plugin = insert:to_insert():plugin(0)
    local indices = {}
    for i = 0, plugin:parameter_count() - 1 do
        indices[plugin:parameter_label(i)] = i
    end
    return indices
end

local function values_of(insert)
    local values = {}
    for name, index in pairs(parameter_indices(insert)) do
        values[name] = ARDOUR.LuaAPI.get_processor_param(insert, index, true)
    end
    return values
end

AudioEngine:set_backend("None (Dummy)", "", "")
local dir = os.getenv("SESSION_DIR")
local session = create_session(dir, "vusk", 48000)
assert(session, "no session")

local track = session:new_audio_track(2, 2, nil, 1, "Noise", ARDOUR.PresentationInfo.max_order,
    ARDOUR.TrackMode.Normal, true):front()
local noise = ARDOUR.LuaAPI.new_luaproc(session, "ACE Noise")
assert(not noise:isnil(), "no noise generator")
track:add_processor_by_index(noise, 0, nil, true)

local vusk = ARDOUR.LuaAPI.new_plugin(session, "Vusk", ARDOUR.PluginType.VST3, "")
assert(not vusk:isnil(), "Ardour did not find Vusk")
track:add_processor_by_index(vusk, 1, nil, true)

local indices = parameter_indices(vusk)
for name, value in pairs(wanted) do
    assert(indices[name], "Vusk has no parameter " .. name)
    ARDOUR.LuaAPI.set_processor_param(vusk, indices[name], value)
end

ARDOUR.LuaAPI.usleep(1000000)
local level = track:peak_meter():meter_level(0, ARDOUR.MeterType.MeterPeak)
print("Output level: " .. level .. " dBFS")
assert(level > -40 and level < 20, "Vusk made no sound of the noise")

local saved = values_of(vusk)
assert(session:save_state("", false, false, false, false, false) == 0, "the session was not saved")
close_session()

local reopened = load_session(dir, "vusk")
assert(reopened, "the session did not open again")
local insert = reopened:route_by_name("Noise"):nth_plugin(1)
assert(not insert:isnil() and insert:name() == "Vusk", "the reopened session has no Vusk")
for name, value in pairs(values_of(insert)) do
    assert(math.abs(value - saved[name]) < 1e-4, name .. " came back as " .. value .. ", not " .. saved[name])
end
for name, value in pairs(wanted) do
    assert(math.abs(saved[name] - value) < 1e-4, name .. " was " .. saved[name] .. ", not " .. value)
end
print("Vusk passed in Ardour")
