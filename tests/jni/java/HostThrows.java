// A host activity whose every service throws (a broken system service, a missing permission).
public class HostThrows {
    public static boolean NetworkisConnected() { throw new SecurityException("no ACCESS_NETWORK_STATE"); }
    public static void AlertDialougeBox(int arg) { throw new IllegalStateException("activity gone"); }
    public static void callShare() { throw new RuntimeException("no share target"); }
}
