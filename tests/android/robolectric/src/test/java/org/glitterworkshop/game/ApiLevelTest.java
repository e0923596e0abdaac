// The app runs from its minSdk (gradle.properties: Android 6, API 23) on: every framework method or
// field it uses that this level lacks is reached only behind a check of Build.VERSION.SDK_INT against a
// level that has it. javac cannot see
// this, so the test reads the compiled classes: for each such use, the nearest SDK_INT comparison before
// it in the same method must name a level above the newest framework build (of those the tests run on)
// that still lacks the member. It checks the code's order, not its branches: a check that guards
// something else just before would pass too.
package org.glitterworkshop.game;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertTrue;

import java.io.File;
import java.io.IOException;
import java.io.InputStream;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.Properties;
import java.util.TreeMap;
import java.util.stream.Stream;
import java.util.zip.ZipEntry;
import java.util.zip.ZipFile;
import org.junit.Test;
import org.objectweb.asm.ClassReader;
import org.objectweb.asm.Opcodes;
import org.objectweb.asm.tree.AbstractInsnNode;
import org.objectweb.asm.tree.ClassNode;
import org.objectweb.asm.tree.FieldInsnNode;
import org.objectweb.asm.tree.FieldNode;
import org.objectweb.asm.tree.IntInsnNode;
import org.objectweb.asm.tree.MethodInsnNode;
import org.objectweb.asm.tree.MethodNode;

public class ApiLevelTest {
    private static final int MIN_SDK = Integer.parseInt(System.getProperty("gw.minSdk"));

    // The framework builds Robolectric runs the tests on, by API level.
    private final TreeMap<Integer, ZipFile> frameworks = new TreeMap<>();
    private final Map<String, ClassNode> appClasses = new HashMap<>();
    private final Map<String, ClassNode> cache = new HashMap<>();

    private void load() throws IOException {
        for (File jar : new File(System.getProperty("robolectric.dependency.dir")).listFiles()) {
            if (!jar.getName().startsWith("android-all")) continue;
            ZipFile zip = new ZipFile(jar);
            Properties build = new Properties();
            try (InputStream in = zip.getInputStream(zip.getEntry("build.prop"))) {
                build.load(in);
            }
            frameworks.put(Integer.parseInt(build.getProperty("ro.build.version.sdk")), zip);
        }
        assertEquals(MIN_SDK, (int) frameworks.firstKey());
        Path classes = Paths.get(System.getProperty("gw.classes"));
        try (Stream<Path> files = Files.walk(classes)) {
            for (Path p : (Iterable<Path>) files.filter(f -> f.toString().endsWith(".class"))::iterator) {
                ClassNode node = read(Files.readAllBytes(p));
                appClasses.put(node.name, node);
            }
        }
    }

    private static ClassNode read(byte[] bytes) {
        ClassNode node = new ClassNode();
        new ClassReader(bytes).accept(node, ClassReader.SKIP_DEBUG);
        return node;
    }

    private ClassNode frameworkClass(int level, String name) throws IOException {
        String key = level + ":" + name;
        if (cache.containsKey(key)) return cache.get(key);
        ZipFile zip = frameworks.get(level);
        ZipEntry entry = zip.getEntry(name + ".class");
        ClassNode node = null;
        if (entry != null) {
            try (InputStream in = zip.getInputStream(entry)) {
                node = read(in.readAllBytes());
            }
        }
        cache.put(key, node);
        return node;
    }

    // Whether the framework of this level has the member, looked up from owner through its superclasses
    // and interfaces (the app's own classes pass the search on to the framework ones they extend).
    private boolean has(int level, String owner, String name, String desc, boolean field) throws IOException {
        ClassNode c = appClasses.containsKey(owner) ? appClasses.get(owner) : frameworkClass(level, owner);
        if (c == null) return false;
        if (!appClasses.containsKey(owner)) {
            if (field) {
                for (FieldNode f : c.fields) if (f.name.equals(name) && f.desc.equals(desc)) return true;
            } else {
                for (MethodNode m : c.methods) if (m.name.equals(name) && m.desc.equals(desc)) return true;
            }
        }
        List<String> supers = new ArrayList<>(c.interfaces);
        if (c.superName != null) supers.add(0, c.superName);
        for (String s : supers) {
            if (has(level, s, name, desc, field)) return true;
        }
        return false;
    }

    // The newest level of the tests' framework builds that lacks the member; 0 when API 23 has it, or
    // when no build has it (not the framework's).
    private int newestLacking(String owner, String name, String desc, boolean field) throws IOException {
        if (!owner.startsWith("android/") && !appClasses.containsKey(owner)) return 0;
        if (has(MIN_SDK, owner, name, desc, field)) return 0;
        int lacking = MIN_SDK;
        for (int level : frameworks.keySet()) {
            if (has(level, owner, name, desc, field)) return lacking;
            lacking = level;
        }
        return 0;
    }

    // The level an SDK_INT comparison names: the constant loaded right after SDK_INT.
    private static int guardLevel(AbstractInsnNode insn) {
        if (!(insn instanceof FieldInsnNode)) return -1;
        FieldInsnNode f = (FieldInsnNode) insn;
        if (!f.owner.equals("android/os/Build$VERSION") || !f.name.equals("SDK_INT")) return -1;
        AbstractInsnNode next = insn.getNext();
        if (next instanceof IntInsnNode && next.getOpcode() != Opcodes.NEWARRAY) return ((IntInsnNode) next).operand;
        return -1;
    }

    @Test
    public void everyUseOfANewerApiIsBehindItsVersionCheck() throws IOException {
        load();
        List<String> unguarded = new ArrayList<>();
        int uses = 0;
        for (ClassNode c : appClasses.values()) {
            if (!c.name.startsWith("org/glitterworkshop/game/")) continue;
            for (MethodNode m : c.methods) {
                int guard = 0;
                for (AbstractInsnNode insn = m.instructions.getFirst(); insn != null; insn = insn.getNext()) {
                    int level = guardLevel(insn);
                    if (level > 0) guard = level;
                    int lacking = 0;
                    String what = null;
                    if (insn instanceof MethodInsnNode) {
                        MethodInsnNode call = (MethodInsnNode) insn;
                        lacking = newestLacking(call.owner, call.name, call.desc, false);
                        what = call.owner + "." + call.name + call.desc;
                    } else if (insn instanceof FieldInsnNode) {
                        FieldInsnNode field = (FieldInsnNode) insn;
                        lacking = newestLacking(field.owner, field.name, field.desc, true);
                        what = field.owner + "." + field.name;
                    }
                    if (lacking == 0) continue;
                    uses++;
                    if (guard <= lacking) {
                        unguarded.add(c.name + "." + m.name + ": " + what + " (not in API " + lacking
                                + ", checked against " + guard + ")");
                    }
                }
            }
        }
        assertTrue("found no use of an API newer than " + MIN_SDK + " at all", uses > 0);
        assertEquals(new ArrayList<String>(), unguarded);
    }
}
