// A host activity that reports no network.
public class HostAnswersNo {
    public static boolean NetworkisConnected() { return false; }
    public static void AlertDialougeBox(int arg) {}
    public static void callShare() {}
}
